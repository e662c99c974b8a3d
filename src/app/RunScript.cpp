/*
 * Takes one play script from the command line to an exit code, checking the cheap things first.
 * The line patterns are registered before parsing, because the parser works against them; then the
 * save folder is prepared, the `given` lines are written into it, and the runner, the optional
 * renderer and the game follow. An unreadable script, a bad save folder, a wrong `given` line or a
 * missing renderer ends the run with 2, a scene that does not load with 1.
 */
#include "app/RunScript.h"

#include <iostream>
#include <memory>

#include "app/AppOptions.h"
#include "app/GameLaunch.h"
#include "app/RenderedRun.h"
#include "app/RunSettings.h"
#include "app/SaveFolder.h"
#include "app/ScriptGivens.h"
#include "app/fixture/FixtureSupport.h"
#include "app/lines/GameScriptLines.h"
#include "game/core/GameModel.h"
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
    addGivenScriptLines(commands);
    // Test fixture scenes may hold game objects too (a test room); they add their own helpers.
    const bool fixture = isFixtureScene(options.scene);
    if (fixture) addFixtureSupport(commands);

    // A malformed script stops before anything is built.
    const auto source = ScriptRunner::readFile(options.scriptFile, std::cerr);
    if (!source) return 2;
    const PlayScript script = PlayScript::parse(*source, commands);
    if (const auto& problem = script.problem())
        return ScriptRunner::reportProblem(*problem, options.scriptFile, std::cerr);

    // Declared before the runner, so a temporary folder it owns is destroyed only after the runner
    // using its path.
    const SaveFolder saves(options.saveDir, options.freshSave, options.saveFrom);
    if (!saves.problem().empty()) {
        std::cerr << "brasslock: " << saves.problem() << "\n";
        return 2;
    }
    // Must come before launchGame, so the record is on disk when the game starts. The "en"
    // fallback matches the one in headlessSettings.
    if (const std::string wrong = applyGivens(script, saves.path(), options.language.value_or("en")); !wrong.empty()) {
        std::cerr << options.scriptFile << ": " << wrong << "\n";
        return 2;
    }
    ScriptLog log;
    HeadlessRunner runner(headlessSettings(options, saves.path()), engineOptions(options));
    const GameModelRelease releaseModel;
    // Holds a reference to the runner, so it is declared later and destroyed earlier.
    std::unique_ptr<RenderedRun> rendered;
    if (options.render) {
        std::string problem;
        rendered = RenderedRun::attach(runner, problem);
        if (!rendered) {
            std::cerr << "brasslock: " << problem << "\n";
            return 2;
        }
    }
    if (!launchGame(runner.engine(), options.scene)) {
        std::cerr << options.scriptFile << ": the scene \"" << options.scene << "\" could not be loaded"
                  << (fixture ? "" : " (not available yet?)") << "\n";
        return 1;
    }
    runner.step();  // the first frame: layout, starts
    // Tests whether a choice was given, not its value: a given false is applied too.
    if (options.highGraphics) GameModel::Instance().SetGraphicsState(*options.highGraphics);
    // Starts after the first step and the graphics choice, so the start-up frame is not timed.
    if (rendered && !options.frameTimes.empty()) rendered->timeEveryFrame();

    ScriptContext context(runner, log);
    ScriptRunner scriptRunner(commands, context, std::cout, std::cerr);
    const int status = scriptRunner.run(script, options.scriptFile);
    if (rendered) rendered->render();
    if (rendered && !options.frameTimes.empty()) {
        std::string problem;
        if (!rendered->writeFrameTimes(options.frameTimes, problem)) {
            std::cerr << "brasslock: frame times not written: " << problem << "\n";
            // A failed script keeps its own status; only a 0 turns into 2.
            return status == 0 ? 2 : status;
        }
    }
    return status;
}

}  // namespace bl
