/*
 * Copies command-line options into the settings of the headless platform and the engine.
 */
#include "app/RunSettings.h"

#include "app/AppOptions.h"

namespace bl {

HeadlessSettings headlessSettings(const AppOptions& options, const std::string& saveFolder) {
    HeadlessSettings settings;
    settings.screen = options.screen;
    settings.dpi = options.dpi;
    settings.language = options.language.value_or("en");
    // Without a given time the default start time of HeadlessSettings stays; the language falls
    // back to "en" instead.
    if (options.time) settings.startTime = *options.time;
    settings.dataFolder = saveFolder;
    return settings;
}

EngineOptions engineOptions(const AppOptions& options) {
    EngineOptions engine;
    engine.assetsRoot = options.assetsDir;
    engine.seed = options.seed;
    return engine;
}

}  // namespace bl
