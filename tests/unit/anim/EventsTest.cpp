// Clip events: called on the animator's object as playback crosses them, and never for time jumped over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimatorTestScene.h"

namespace bl::testing {
namespace {

using Heard = std::vector<std::string>;

// A lift panel with a sound half way and a completion at its end, a loop with a tick, and a state to switch to.
constexpr const char* kLift = R"({"layers": [{"states": [{"name": "Idle"},
    {"name": "OpenLiftSettings", "clip": {"curves": [{"path": "Door/Hinge", "property": "position", "keys": [[0, 0, 0, 0], [1, 0, 2, 0]]}],
       "events": [{"time": 0, "method": "OnAnimationComplete", "argument": "Start"},
                  {"time": 0.5, "method": "PlaySound", "argument": 1012},
                  {"time": 1, "method": "OnAnimationComplete", "argument": "OpenLiftSettings"}]}},
    {"name": "Blink", "loop": true, "clip": {"length": 0.5, "events": [{"time": 0.25, "method": "OnAnimationComplete", "argument": "tick"}]}},
    {"name": "Other", "clip": {"events": [{"time": 0.25, "method": "OnAnimationComplete", "argument": "Other"}]}}]}]})";

// Plays the states of kLift and compares what the room's EventLog heard, in order. The log sits on
// the same node as the animator, which is where clip events are delivered, and its onEvent hook
// lets a test change the animator or the scene in the middle of a delivery.
class EventsTest : public AnimatorTest {
protected:
    Animator* lift() { return animate(kLift); }
};

TEST_F(EventsTest, EventsFireOnceAsPlaybackCrossesThemInOrder) {
    Animator* animator = lift();
    animator->Play("OpenLiftSettings");
    // Eight frames are two seconds, twice the clip's length, so an event that fired again after
    // the end would show up. The event at time 0 counts as crossed too.
    frames(8);
    EXPECT_EQ(events->heard, (Heard{"Start", "sound 1012", "OpenLiftSettings"}));

    events->heard.clear();
    animator->Play("OpenLiftSettings");
    frames(1, 5.0f);
    EXPECT_EQ(events->heard, (Heard{"Start", "sound 1012", "OpenLiftSettings"})) << "one long frame crosses them all";
}

TEST_F(EventsTest, JumpingToTheEndShowsTheEndPoseAndFiresNoneOfTheEventsJumpedOver) {
    // Both the exact end and a time far past it are tried. At 1 even the completion event at time
    // 1 stays silent.
    for (float at : {1.0f, 100.0f}) {
        Animator* animator = lift();
        animator->Play("OpenLiftSettings", -1, at);
        EXPECT_FLOAT_EQ(hinge->localPosition().y, 2.0f);
        frames(6);
        EXPECT_TRUE(events->heard.empty()) << "played at " << at;
        // Removes this round's animator so that the next one has the room to itself.
        room->destroyComponent(animator);
    }
}

TEST_F(EventsTest, StartingPartWayFiresTheEventsFromThatTimeOn) {
    Animator* animator = lift();
    // The start time itself is included: the sound at 0.5 fires, the event at 0 does not.
    animator->Play("OpenLiftSettings", -1, 0.5f);
    frames(4);
    EXPECT_EQ(events->heard, (Heard{"sound 1012", "OpenLiftSettings"}));
}

TEST_F(EventsTest, ALoopFiresItsEventsOnEveryLoop) {
    Animator* animator = lift();
    animator->Play("Blink");
    // Six frames are 1.5 seconds, three rounds of the half-second loop, with ticks at 0.25, 0.75
    // and 1.25.
    frames(6);
    EXPECT_EQ(events->heard, (Heard{"tick", "tick", "tick"}));
}

TEST_F(EventsTest, AnEventThatPlaysAnotherStateStopsTheRestOfTheOldStatesEvents) {
    Animator* animator = lift();
    events->onEvent = [&](const std::string& heard) {
        if (heard == "sound 1012") animator->Play("Other");
    };
    animator->Play("OpenLiftSettings");
    // This one frame reaches past the completion event at 1, but the sound at 0.5 switches state
    // first, so the completion is never heard.
    frames(1, 2.0f);
    EXPECT_EQ(animator->currentStateName(), "Other");
    frames(2);
    EXPECT_EQ(events->heard, (Heard{"Start", "sound 1012", "Other"}));
}

TEST_F(EventsTest, AnEventThatDestroysItsOwnObjectEndsThatAnimatorSafely) {
    Animator* animator = lift();
    Handle<Node> roomHandle(room);
    // Kept outside the EventLog, which goes away together with the room.
    Heard heard;
    events->onEvent = [&](const std::string& event) {
        heard.push_back(event);
        scene.destroy(room);
    };
    animator->Play("OpenLiftSettings");
    frames(1, 2.0f);
    EXPECT_EQ(heard, (Heard{"Start"}));
    // The handle reads as none once the node is gone, whereas the fixture's raw room pointer must
    // not be used from here on.
    EXPECT_TRUE(roomHandle.isNone());
    EXPECT_EQ(system.liveCount(), 0);
    frames(3);
    EXPECT_FALSE(system.anyMoving());
}

TEST_F(EventsTest, AnEventNoComponentTakesIsReportedOnce) {
    Animator* animator = lift();
    room->destroyComponent(events);
    animator->Play("Blink");
    // Two ticks go by in this second, yet the log holds a single line.
    frames(4);
    EXPECT_EQ(log.count("Animator on Room: no component takes the animation event OnAnimationComplete"), 1);
}

}  // namespace
}  // namespace bl::testing
