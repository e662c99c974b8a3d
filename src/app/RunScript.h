// `brasslock script FILE`: the game headless, driven by a play script; returns the exit code.
#pragma once

namespace bl {

struct AppOptions;

int runScript(const AppOptions& options);

}  // namespace bl
