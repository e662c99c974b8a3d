#include "app/RunScript.h"

#include <iostream>

#include "app/AppOptions.h"
#include "app/GameLaunch.h"
#include "app/SaveFolder.h"
#include "app/fixture/FixtureSupport.h"
#include "app/lines/GameScriptLines.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/script/PlayScript.h"
#include "platform/headless/script/ScriptCommands.h"
#include "platform/headless/script/ScriptContext.h"
#include "platform/headless/script/ScriptLog.h"
#include "platform/headless/script/ScriptRunner.h"
#include "platform/headless/script/StandardScriptLines.h"

namespace bl {

int runScript(const AppOptions& options) {
    ScriptCommands commands;
    addStandardScriptLines(commands);
    addGameScriptLines(commands);
    // Test fixture scenes may hold game objects too (a test room); they add their own helpers.
    const bool fixture = isFixtureScene(options.scene);
    if (fixture) addFixtureSupport(commands);

    // A malformed script stops before anything is built.
    const auto source = ScriptRunner::readFile(options.scriptFile, std::cerr);
    if (!source) return 2;
    const PlayScript script = PlayScript::parse(*source, commands);
    if (const auto& problem = script.problem())
        return ScriptRunner::reportProblem(*problem, options.scriptFile, std::cerr);

    const SaveFolder saves(options.saveDir, options.freshSave);
    if (!saves.problem().empty()) {
        std::cerr << "brasslock: " << saves.problem() << "\n";
        return 2;
    }
    HeadlessSettings settings;
    settings.screen = options.screen;
    settings.language = options.language.value_or("en");
    if (options.time) settings.startTime = *options.time;
    settings.dataFolder = saves.path();
    EngineOptions engineOptions;
    engineOptions.assetsRoot = options.assetsDir;
    engineOptions.seed = options.seed;

    ScriptLog log;
    HeadlessRunner runner(settings, engineOptions);
    // Declared after the runner, so the model lets go of its store before the platform's files go.
    const struct ReleaseModel {
        ~ReleaseModel() { closeGameModel(); }
    } releaseModel;
    if (!launchGame(runner.engine(), options.scene)) {
        std::cerr << options.scriptFile << ": the scene \"" << options.scene << "\" could not be loaded"
                  << (fixture ? "" : " (not available yet?)") << "\n";
        return 1;
    }
    runner.step();  // the first frame: layout, starts

    ScriptContext context(runner, log);
    ScriptRunner scriptRunner(commands, context, std::cout, std::cerr);
    return scriptRunner.run(script, options.scriptFile);
}

}  // namespace bl
