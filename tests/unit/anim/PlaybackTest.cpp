// What states show: poses of child objects over time, layers side by side, Play, and when an animator settles.
#include <gtest/gtest.h>

#include "AnimatorTestScene.h"
#include "engine/core/Euler.h"

namespace bl::testing {
namespace {

// Plays clips on the fixture's room and reads the results off the hinge, the lamp and its Tint.
// Most clips last one second, so each quarter-second frame moves them on by 0.25, and the key
// values are chosen to give exact numbers at those points. Play poses the objects inside the call,
// while time moves on through frames(), and the system's anyMoving() and liveCount() tell whether
// playback is still going.
class PlaybackTest : public AnimatorTest {};

// One clip drives each kind of target at once, so a single moment in time shows how each kind
// treats the space between its keys.
TEST_F(PlaybackTest, CurvesPoseTransformsActiveFlagsAndRegisteredProperties) {
    Animator* animator = animate(R"({"layers": [{"states": [{"name": "Open", "clip": {"curves": [
        {"path": "Door/Hinge", "property": "position", "keys": [[0, 0, 0, 0], [1, 2, 4, 6]]},
        {"path": "Door/Hinge", "property": "rotation", "keys": [[0, 0, 0, 0], [1, 0, 90, 0]]},
        {"path": "Door/Hinge", "property": "scale", "keys": [[0, 1, 1, 1], [1, 3, 1, 1]], "step": true},
        {"path": "Lamp", "property": "active", "keys": [[0, true], [0.75, false]]},
        {"path": "Lamp", "property": "Tint.color", "keys": [[0, 0, 0, 0, 1], [1, 1, 0.5, 0, 0]]},
        {"path": "Lamp", "property": "Tint.visible", "keys": [[0, 0], [0.25, 1], [0.5, 0]]}]}}]}]})");
    // Two frames put the clip at 0.5, where blended values stand halfway: position (1, 2, 3) is
    // half of (2, 4, 6).
    frames(2);
    EXPECT_EQ(hinge->localPosition(), glm::vec3(1, 2, 3));
    const glm::quat expected = quatFromEuler({0, 45, 0});
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1 instead of the components.
    EXPECT_NEAR(glm::abs(glm::dot(hinge->localRotation(), expected)), 1.0f, 1e-5f);
    EXPECT_EQ(hinge->localScale(), glm::vec3(1)) << "a step curve holds its key until the next";
    // The flag changes at 0.75, so at 0.5 it still has the value of its first key.
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_EQ(tint->color, glm::vec4(0.5f, 0.25f, 0, 0.5f));
    EXPECT_FALSE(tint->visible) << "bool properties never blend";
    frames(2);
    // The clip has now reached 1, where the step curve finally takes its second key.
    EXPECT_EQ(hinge->localScale(), glm::vec3(3, 1, 1));
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_EQ(animator->currentStateName(), "Open");
}

TEST_F(PlaybackTest, AOneAxisCurveMovesOnlyItsAxisAndACurveEasesBetweenKeys) {
    // Values on the axes without a curve, set to something other than zero so that overwriting
    // them would be noticed.
    hinge->setLocalPosition({7, 0, -3});
    hinge->setLocalEulerAngles({10, 0, 20});
    animate(R"({"layers": [{"states": [{"name": "Slide", "clip": {"curves": [
        {"path": "Door/Hinge", "property": "position.y", "ease": "InQuad", "keys": [[0, 0], [1, 4]]},
        {"path": "Door/Hinge", "property": "rotation.y", "keys": [[0, 0], [1, 90]]}]}}]}]})");
    frames(2);
    // InQuad squares the progress: 0.5 becomes 0.25, and a quarter of the way from 0 to 4 is 1.
    EXPECT_EQ(hinge->localPosition(), glm::vec3(7, 1, -3)) << "halfway in, an ease-in has gone a quarter";
    const glm::vec3 angles = hinge->localEulerAngles();
    // The angles are compared with a tolerance, since they come back through floating-point
    // rotation maths.
    EXPECT_NEAR(angles.x, 10.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 45.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 20.0f, 1e-3f);
    frames(2);
    EXPECT_EQ(hinge->localPosition(), glm::vec3(7, 4, -3));
}

TEST_F(PlaybackTest, StatesOnTwoLayersPlayAtTheSameTime) {
    Animator* animator = animate(R"({"layers": [
        {"name": "Monitor", "states": [{"name": "Idle"},
          {"name": "MonitorStrings", "clip": {"curves": [{"path": "Door/Hinge", "property": "position", "keys": [[0, 0, 0, 0], [1, 4, 0, 0]]}]}}]},
        {"name": "Portal", "states": [{"name": "Idle"},
          {"name": "PortalEnableAnimation", "clip": {"curves": [{"path": "Lamp", "property": "position", "keys": [[0, 0, 0, 0], [2, 0, 8, 0]]}]}}]}]})");
    // No layer is given, so each call has to find the one that holds the state. The second call
    // must leave the first layer's state playing.
    EXPECT_TRUE(animator->Play("MonitorStrings"));
    EXPECT_TRUE(animator->Play("PortalEnableAnimation"));
    frames(2);
    EXPECT_EQ(animator->currentStateName(animator->layerIndex("Monitor")), "MonitorStrings");
    EXPECT_EQ(animator->currentStateName(animator->layerIndex("Portal")), "PortalEnableAnimation");
    EXPECT_FLOAT_EQ(hinge->localPosition().x, 2.0f);
    // The portal clip is two seconds long, so half a second is a quarter of the way: 0.25 of 8 is
    // 2.
    EXPECT_FLOAT_EQ(lamp->localPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(1), 0.25f);
}

TEST_F(PlaybackTest, PropertiesAStateDoesNotAnimateKeepTheirLastValue) {
    Animator* animator = animate(R"({"layers": [{"states": [{"name": "Idle"},
        {"name": "OpenCacheBox1", "clip": {"curves": [{"path": "Door/Hinge", "property": "position", "keys": [[0, 0, 0, 0], [1, 0, 5, 0]]}]}},
        {"name": "OpenCacheBox2", "clip": {"curves": [{"path": "Lamp", "property": "position", "keys": [[0, 0, 0, 0], [1, 0, 7, 0]]}]}}]}]})");
    // Any time from 1 on gives the end pose, so this puts the hinge at its last key without
    // playing through the clip.
    animator->Play("OpenCacheBox1", -1, 100);
    frames(1);
    animator->Play("OpenCacheBox2", -1, 100);
    frames(1);
    // The second state has no curve for the hinge, and leaving the first does not put it back to
    // where it started.
    EXPECT_FLOAT_EQ(hinge->localPosition().y, 5.0f);
    EXPECT_FLOAT_EQ(lamp->localPosition().y, 7.0f);
}

constexpr const char* kSlide = R"({"layers": [{"states": [{"name": "Idle"},
    {"name": "Slide", "clip": {"curves": [{"path": "Door/Hinge", "property": "position", "keys": [[0, 0, 0, 0], [1, 8, 0, 0]]}]}},
    {"name": "SlideBack", "clip": {"curves": [{"path": "Door/Hinge", "property": "position", "keys": [[0, 0, 0, 0], [1, 8, 0, 0]]}]}, "reverse": true},
    {"name": "Spin", "loop": true, "clip": {"curves": [{"path": "Lamp", "property": "position", "keys": [[0, 0, 0, 0], [1, 4, 0, 0]]}]}}]}]})";

TEST_F(PlaybackTest, PlayRestartsTheStateAtTheGivenTimeAndShowsItsPoseAtOnce) {
    Animator* animator = animate(kSlide);
    animator->Play("Slide");
    frames(3);
    // Three frames reach 0.75, and 0.75 of 8 is 6.
    EXPECT_FLOAT_EQ(hinge->localPosition().x, 6.0f);
    animator->Play("Slide", 0, 0.25f);
    // Checked without running a frame in between: 0.25 of 8 is 2.
    EXPECT_FLOAT_EQ(hinge->localPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.25f);
    animator->Play("Slide", -1, 100);
    EXPECT_FLOAT_EQ(hinge->localPosition().x, 8.0f) << "from 1 on a clip shows its end pose";
    animator->Play("SlideBack", -1, 0.25f);
    // In reverse, 0.25 of the state is 0.75 of the clip, which gives 6.
    EXPECT_FLOAT_EQ(hinge->localPosition().x, 6.0f) << "a reversed state plays from the clip's end";
}

TEST_F(PlaybackTest, PlayingAStateThatDoesNotExistIsLoggedAndChangesNothing) {
    Animator* animator = animate(kSlide);
    EXPECT_FALSE(animator->HasState("OpenDoorToCoutyard"));
    // The state exists on layer 0, but the controller has no layer 1, and asking for one answers
    // false.
    EXPECT_FALSE(animator->HasState("Slide", 1));
    // The failed call reports through its return value and the log, and the current state stays
    // Idle.
    EXPECT_FALSE(animator->Play("OpenDoorToCoutyard"));
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_TRUE(log.contains("Animator on Room: no state OpenDoorToCoutyard"));
}

TEST_F(PlaybackTest, AnAnimatorSettlesWhenItsClipsEndAndLoopsNeverHoldItBack) {
    Animator* animator = animate(kSlide);
    // Idle has no clip and therefore nothing to wait for.
    EXPECT_FALSE(system.anyMoving());
    animator->Play("Slide");
    EXPECT_TRUE(animator->isMoving());
    frames(3);
    EXPECT_TRUE(system.anyMoving());
    // The fourth frame brings the clip to exactly 1, and the animator counts as settled in that
    // same frame.
    frames(1);
    EXPECT_FALSE(system.anyMoving());

    animator->Play("Spin");
    frames(5);
    // A loop has no end to wait for, so it does not count as moving although its time and pose go
    // on changing.
    EXPECT_FALSE(animator->isMoving());
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.25f);
    // The normalized time keeps counting past 1, and the pose uses its fraction: 0.25 of 4 is 1.
    EXPECT_FLOAT_EQ(lamp->localPosition().x, 1.0f) << "a loop wraps round";
}

TEST_F(PlaybackTest, AnAnimatorOnAnInactiveObjectHoldsItsPlaceUntilShownAgain) {
    Animator* animator = animate(kSlide);
    animator->Play("Slide");
    frames(1);
    room->setActive(false);
    EXPECT_EQ(system.liveCount(), 0);
    EXPECT_FALSE(animator->isMoving());
    // Four frames would have finished the clip if the hidden animator had kept time.
    frames(4);
    room->setActive(true);
    frames(1);
    // One frame before hiding and one after showing make 0.5.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
}

TEST_F(PlaybackTest, ACurveWhoseObjectIsMissingIsReportedOnceAndTheRestStillPlay) {
    animate(R"({"layers": [{"states": [{"name": "Open", "clip": {"curves": [
        {"path": "Door/Handle", "property": "position", "keys": [[0, 0, 0, 0], [1, 1, 1, 1]]},
        {"path": "Door/Hinge", "property": "Tint.color", "keys": [[0, 0, 0, 0, 0]]},
        {"path": "Door/Hinge", "property": "position", "keys": [[0, 0, 0, 0], [1, 1, 1, 1]]}]}}]}]})");
    // Three frames would give three log lines for each missing target if the report were repeated.
    frames(3);
    EXPECT_EQ(log.count("Animator on Room: no object Door/Handle to animate"), 1);
    EXPECT_EQ(log.count("Animator on Room: Room/Door/Hinge has no Tint to animate"), 1);
    // The curve listed after the two broken ones still plays: three frames give 0.75.
    EXPECT_FLOAT_EQ(hinge->localPosition().x, 0.75f);
}

}  // namespace
}  // namespace bl::testing
