// Running play scripts against the engine fixture: taps go through the real touch path and land only
// where a player's finger would; failures name the line, what was expected and what was found.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FixtureRun.h"
#include "engine/input/Finger.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Picker.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/tween/TweenSystem.h"

namespace bl {
namespace {

class ScriptRunnerTest : public ::testing::Test, public FixtureRun {};

TEST_F(ScriptRunnerTest, ACompleteRunExitsZeroWithAOneLineSummary) {
    // One frame to start, two for the tap, thirty for the wait.
    EXPECT_EQ(run("tap RedBox\nexpect taps RedBox 1\nwait 0.5\n"), 0) << errors.str();
    EXPECT_EQ(out.str(), "test.play: passed, 3 lines (1 expectations) in 0.55 s of game time\n");
    EXPECT_EQ(errors.str(), "");
}

TEST_F(ScriptRunnerTest, TapPressesAndReleasesThroughTheInputQueueAtTheObjectsPixel) {
    std::vector<glm::vec2> taps;
    runner.engine().input().onFingerTap.add([&](const Finger& finger) { taps.push_back(finger.pixel); });
    ASSERT_EQ(run("tap RedBox"), 0) << errors.str();
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_NEAR(taps[0].x, 352.0f, 1.0f);  // where the fixture draws the red box
    EXPECT_NEAR(taps[0].y, 540.0f, 1.0f);
    EXPECT_EQ(this->taps("RedBox"), 1);
}

TEST_F(ScriptRunnerTest, EveryDrawnShapeTakesATapAtThePixelWhereItIsDrawn) {
    const Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    int tapped = 0;
    for (const ShapeDraw& shape : buildDrawList(runner.scene(), *camera).shapes) {
        auto* recorder = shape.node->getComponent<FixtureTapRecorder>();
        const glm::vec2 pixel(camera->worldToScreenPoint(glm::vec3(shape.world[3])));
        if (!recorder || Picker::pick(runner.scene(), pixel).blockedByInterface()) continue;
        const int before = recorder->taps();
        runner.runFor(0.5);  // no double taps
        runner.tap(pixel);
        EXPECT_EQ(recorder->taps(), before + 1) << shape.node->name();
        ++tapped;
    }
    EXPECT_EQ(tapped, 3);  // the wall, the red box and the blue ball; the cone is under the button
}

TEST_F(ScriptRunnerTest, ATapThatAPlayerCouldNotMakeFailsTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"tap NoSuchThing", "no object named \"NoSuchThing\""},
        {"tap HiddenBox", "\"HiddenBox\" is not active (hidden)"},
        {"tap GreenCone", "would hit \"EngineFixture/Interface/CoverButton\", not \"GreenCone\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(std::string("wait 0.1\n") + c.script), 1) << c.script;
        EXPECT_NE(errors.str().find(std::string("test.play:2: failed: ") + c.script), std::string::npos)
            << errors.str();
        EXPECT_NE(errors.str().find(c.message), std::string::npos) << errors.str();
    }
    EXPECT_EQ(taps("GreenCone"), 0);
    EXPECT_EQ(taps("HiddenBox"), 0);
    EXPECT_EQ(taps("CoverButton"), 0);  // nothing was pressed
}

TEST_F(ScriptRunnerTest, AFailedExpectationPrintsWhatWasExpectedAndWhatWasFound) {
    EXPECT_EQ(run("tap RedBox\nexpect taps RedBox 2\ntap BlueBall"), 1);
    EXPECT_EQ(errors.str(),
              "test.play:2: failed: expect taps RedBox 2\n"
              "  expected: 2 taps on \"RedBox\"\n"
              "  found:    1\n");
    EXPECT_EQ(taps("BlueBall"), 0);  // the run stopped there
}

TEST_F(ScriptRunnerTest, ALineOfAMissingSubsystemIsNotAvailableYet) {
    EXPECT_EQ(run("tap RedBox\nexpect trigger OpenLattice true\ntap BlueBall"), 1);
    EXPECT_EQ(errors.str(), "test.play:2: not available yet: expect trigger OpenLattice true\n");
    EXPECT_EQ(taps("BlueBall"), 0);
}

TEST_F(ScriptRunnerTest, AMalformedScriptRunsNothing) {
    EXPECT_EQ(run("tap RedBox\n\nswipe sideways\n"), 2);
    EXPECT_EQ(errors.str(),
              "test.play:3: malformed line: swipe sideways\n"
              "  left|right|up|down must be one of left|right|up|down, not \"sideways\" (usage: swipe "
              "left|right|up|down)\n");
    EXPECT_EQ(taps("RedBox"), 0);
}

TEST_F(ScriptRunnerTest, SettleWaitsForTweensAndDelayedCallsAndGivesUpAfterThirtySeconds) {
    bool called = false;
    runner.engine().tweens().delayedCall(2.0f, [&] { called = true; });
    EXPECT_EQ(run("settle"), 0) << errors.str();
    EXPECT_TRUE(called);
    EXPECT_LT(runner.time(), 2.2);

    // Endless motions (a bobbing arrow, a blinking hint) never settle, so they do not hold it up.
    runner.engine().tweens().repeatingCall(1.0f, [] {});
    runner.engine().tweens().moveLocalY(runner.scene().find("RedBox"), 1.0f, 0.5f).loops(-1);
    EXPECT_EQ(run("settle"), 0) << errors.str();

    // A motion that outlasts the 30 s limit does.
    runner.engine().tweens().moveLocalX(runner.scene().find("RedBox"), 5.0f, 25.0f).delay(10.0f);
    EXPECT_EQ(run("settle"), 1);
    EXPECT_NE(errors.str().find("expected: nothing moving within 30 s"), std::string::npos) << errors.str();
    EXPECT_NE(errors.str().find("found:    still busy: 1 tween or delayed call"), std::string::npos) << errors.str();
}

TEST_F(ScriptRunnerTest, ExpectLogMovesPastEachLineItMatched) {
    EXPECT_EQ(run("tap RedBox\nexpect log tap on RedBox\nexpect log tap on RedBox"), 1);
    EXPECT_NE(errors.str().find("expected: a log line containing \"tap on RedBox\""), std::string::npos);
    EXPECT_NE(errors.str().find("found:    no new log lines"), std::string::npos) << errors.str();
}

TEST_F(ScriptRunnerTest, AScreenshotWithoutARendererFailsClearly) {
    EXPECT_EQ(run("screenshot shot.png"), 1);
    EXPECT_NE(errors.str().find("no renderer in this run"), std::string::npos) << errors.str();
}

}  // namespace
}  // namespace bl
