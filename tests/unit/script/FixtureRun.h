// A headless run of the engine fixture scene with the whole script grammar, for the runner's tests.
#pragma once

#include <sstream>
#include <string>

#include "app/SceneLoader.h"
#include "app/fixture/FixtureSupport.h"
#include "app/fixture/FixtureTapRecorder.h"
#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/script/ScriptCommands.h"
#include "platform/headless/script/ScriptContext.h"
#include "platform/headless/script/ScriptLog.h"
#include "platform/headless/script/ScriptRunner.h"
#include "platform/headless/script/StandardScriptLines.h"

namespace bl {

struct FixtureRun {
    FixtureRun() {
        addStandardScriptLines(commands);
        addFixtureSupport(commands);
        SceneLoader::load(runner.engine(), BL_TESTS_DIR "/fixtures/engine/EngineFixture.json");
        runner.step();
    }

    // Runs the script; out and errors hold what it printed.
    int run(const std::string& script) {
        out.str("");
        errors.str("");
        return ScriptRunner(commands, context, out, errors).runText(script, "test.play");
    }
    int taps(const std::string& name) {
        Node* node = runner.scene().find(name);
        return node ? node->getComponent<FixtureTapRecorder>()->taps() : -1;
    }

    ScriptLog log{nullptr};
    HeadlessRunner runner;
    ScriptCommands commands;
    ScriptContext context{runner, log};
    std::ostringstream out, errors;
};

}  // namespace bl
