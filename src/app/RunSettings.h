// The settings a headless run (a script, the tour) takes from the command line.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"

namespace bl {

struct AppOptions;

// The virtual screen, the language (en unless given), the start time and the save folder.
HeadlessSettings headlessSettings(const AppOptions& options, const std::string& saveFolder);
// The assets folder and the seed.
EngineOptions engineOptions(const AppOptions& options);

}  // namespace bl
