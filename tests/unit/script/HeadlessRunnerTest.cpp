// The headless platform: simulated time at 1/60 s a frame, the local clock moving with it, recorded sound,
// and synthetic fingers that the input system reads as taps and swipes.
#include <gtest/gtest.h>

#include "engine/input/Finger.h"
#include "engine/input/InputSystem.h"
#include "platform/headless/HeadlessRunner.h"

namespace bl {
namespace {

TEST(HeadlessRunnerTest, TimeMovesOnlyByWholeFixedFrames) {
    HeadlessRunner runner;
    runner.runFor(1.0);
    EXPECT_EQ(runner.engine().frameCount(), 60u);
    EXPECT_NEAR(runner.time(), 1.0, 1e-6);
    runner.runFor(0.004);  // less than half a frame
    EXPECT_EQ(runner.engine().frameCount(), 60u);
}

TEST(HeadlessRunnerTest, TheLocalClockStartsWhereItIsSetAndAdvancesWithTheGame) {
    HeadlessSettings settings;
    settings.startTime = {2026, 1, 15, 23, 59, 30};
    HeadlessRunner runner(settings);
    runner.runFor(45.0);
    const DeviceTime now = runner.platform().localTime();
    EXPECT_EQ(now.day, 16);
    EXPECT_EQ(now.hour, 0);
    EXPECT_EQ(now.minute, 0);
    EXPECT_EQ(now.second, 15);
    runner.platform().setLocalTime({2026, 1, 15, 9, 7, 0});
    runner.runFor(2.0);
    EXPECT_EQ(runner.platform().localTime().second, 2);
    EXPECT_EQ(runner.platform().platformName(), "Desktop");
}

TEST(HeadlessRunnerTest, TheMixerIsPulledForEveryFramesSound) {
    HeadlessRunner runner;
    runner.runFor(1.0);
    EXPECT_EQ(runner.platform().recordingAudio().framesPulled(), RecordingAudioDevice::rate);
    EXPECT_EQ(runner.platform().recordingAudio().audibleFrames(), 0);  // nothing plays
}

TEST(HeadlessRunnerTest, SyntheticFingersAreReadAsTapsDoubleTapsAndSwipes) {
    HeadlessRunner runner;
    std::vector<int> tapCounts;
    int lefts = 0, rights = 0;
    InputSystem& input = runner.engine().input();
    input.onFingerTap.add([&](const Finger& f) { tapCounts.push_back(f.tapCount); });
    input.onSwipeLeft.add([&](const Finger&) { ++lefts; });
    input.onSwipeRight.add([&](const Finger&) { ++rights; });

    runner.tap({100, 100});
    runner.tap({100, 100});
    runner.swipe({900, 360}, {300, 360});
    runner.swipe({300, 360}, {900, 360});
    runner.drag({300, 360}, {900, 360}, 1.0);  // too slow for a swipe, too far for a tap
    EXPECT_EQ(tapCounts, (std::vector<int>{1, 2}));
    EXPECT_EQ(lefts, 1);
    EXPECT_EQ(rights, 1);
}

TEST(HeadlessRunnerTest, ATracedStrokeIsAtEachPlaceInTurnOneFrameEachAndAHeldTapStaysDownThatLong) {
    HeadlessRunner runner;
    std::vector<glm::vec2> held;
    std::vector<double> ups;
    InputSystem& input = runner.engine().input();
    input.onFingerHeld.add([&](const Finger& f, glm::vec2) { held.push_back(f.pixel); });
    input.onFingerUp.add([&](const Finger&) { ups.push_back(runner.time()); });

    runner.trace({0, 0}, {{10, 0}, {10, 0}, {30, 5}}, {40, 5});
    EXPECT_EQ(held, (std::vector<glm::vec2>{{0, 0}, {10, 0}, {10, 0}, {30, 5}}));
    held.clear();
    const double pressed = runner.time();
    runner.tapHeld({50, 50}, 5);
    EXPECT_EQ(held.size(), 5u);
    ASSERT_EQ(ups.size(), 2u);
    EXPECT_EQ(HeadlessRunner::framesIn(ups[1] - pressed), 6);  // pressed in the first frame, up in the sixth
}

}  // namespace
}  // namespace bl
