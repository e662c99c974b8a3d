// The command line of brasslock: play | script FILE | further commands.
#pragma once

#include <functional>

namespace bl {

class Engine;
struct AppOptions;

int runApp(int argc, char** argv);
// `brasslock play`: the game in a window, recorded (into --record's file, and for bug reports).
// beforeFrame runs before each frame reads its events (a test puts its own there).
int playInWindow(const AppOptions& options, const std::function<void(Engine&)>& beforeFrame = {});

}  // namespace bl
