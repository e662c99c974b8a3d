// Parameters move the state machine: bools, ints, triggers that are used up, and exit times.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimatorTestScene.h"

namespace bl::testing {
namespace {

// Sets parameters on small controllers, steps frames and checks which state is current. Setting a
// parameter changes no state by itself; the next frame evaluates the conditions. A state entered
// by a transition starts at time 0, or at the transition's offset, and begins to advance in the
// following frame, so the expected values lag one frame behind the change that caused them.
class TransitionsTest : public AnimatorTest {};

// A panel that opens while its bool is true and hides when it turns false.
constexpr const char* kPanel = R"({
  "parameters": [{"name": "PanelState", "type": "bool"}],
  "clips": {"Slide": {"curves": [{"path": "Door/Hinge", "property": "position", "keys": [[0, 0, 0, 0], [1, 0, 4, 0]]}]}},
  "layers": [{"defaultState": "Closed", "states": [
    {"name": "Closed", "transitions": [{"to": "Open", "conditions": [{"parameter": "PanelState", "equals": true}]}]},
    {"name": "Open", "clip": "Slide", "transitions": [{"to": "Hide", "conditions": [{"parameter": "PanelState", "equals": false}]}]},
    {"name": "Hide", "clip": "Slide", "reverse": true, "transitions": [{"to": "Closed", "exitTime": 1}]}]}]
})";

// Walks the panel through a full round: closed, open, hiding and closed again.
TEST_F(TransitionsTest, ABoolOpensThePanelAndFalseOnAClosedPanelReplaysNothing) {
    Animator* animator = animate(kPanel);
    // Closed has a way out for true alone, so false leaves it where it is and the hiding clip is
    // not played.
    animator->SetBool("PanelState", false);
    frames(4);
    EXPECT_EQ(animator->currentStateName(), "Closed");

    animator->SetBool("PanelState", true);
    EXPECT_TRUE(animator->GetBool("PanelState"));
    frames(1);
    EXPECT_EQ(animator->currentStateName(), "Open");
    frames(2);
    // The first frame entered Open at time 0. Two more reach 0.5, and half of 4 is 2.
    EXPECT_FLOAT_EQ(hinge->localPosition().y, 2.0f);
    // These frames run past the clip's end, and the hinge holds the last key.
    frames(4);
    EXPECT_FLOAT_EQ(hinge->localPosition().y, 4.0f);
    EXPECT_EQ(animator->currentStateName(), "Open") << "no exit time: the open panel stays open";

    animator->SetBool("PanelState", false);
    frames(1);
    EXPECT_EQ(animator->currentStateName(), "Hide");
    // Hide was entered in the frame before, so four frames take it to 1. Played in reverse, that
    // is the clip's start, where y is 0.
    frames(4);
    EXPECT_FLOAT_EQ(hinge->localPosition().y, 0.0f);
    EXPECT_EQ(animator->currentStateName(), "Closed") << "the exit time is reached in the frame the clip ends";
}

// The comparison is a piece of JSON, a field name with its value, that gets pasted into a
// condition. The last member says whether the given value should satisfy it.
struct IntCase {
    const char* comparison;
    int value;
    bool moves;
};

// Greater and less are also tried with the compared number itself, which must not pass: both are
// strict.
TEST_F(TransitionsTest, IntConditionsCompareEqualsNotEqualsGreaterAndLess) {
    const std::vector<IntCase> cases = {
        {R"("equals": 2)", 2, true},     {R"("equals": 2)", 3, false}, {R"("notEquals": 2)", 3, true},
        {R"("notEquals": 2)", 2, false}, {R"("greater": 2)", 3, true}, {R"("greater": 2)", 2, false},
        {R"("less": 2)", 1, true},       {R"("less": 2)", 2, false},
    };
    for (const auto& c : cases) {
        // The pasted comparison lands right after the parameter name, inside the same condition
        // object, so it must not bring braces or commas of its own.
        const std::string json = std::string(R"({"parameters": [{"name": "BlueDumpsterStep", "type": "int"}],
          "layers": [{"states": [{"name": "Wait", "transitions": [{"to": "Moved", "conditions": [{"parameter": "BlueDumpsterStep", )") +
                                 c.comparison + R"(}]}]}, {"name": "Moved"}]}]})";
        // A new node for each case, so each animator starts in Wait. Those from earlier cases stay
        // in the scene and step along, but each has its own parameter values.
        Animator* animator = animate(json, scene.createNode("Dumpster"));
        animator->SetInteger("BlueDumpsterStep", c.value);
        EXPECT_EQ(animator->GetInteger("BlueDumpsterStep"), c.value);
        frames(1);
        EXPECT_EQ(animator->isInState("Moved"), c.moves) << c.comparison << " with " << c.value;
    }
}

// A lamp that flashes on a trigger and goes back to idle when the flash is over.
constexpr const char* kFlash = R"({
  "parameters": [{"name": "LightFlash", "type": "trigger"}],
  "layers": [{"states": [
    {"name": "Idle", "transitions": [{"to": "Flash", "conditions": [{"parameter": "LightFlash"}]}]},
    {"name": "Flash", "clip": {"length": 0.5}, "transitions": [{"to": "Idle", "exitTime": 1}]}]}]
})";

TEST_F(TransitionsTest, ATriggerIsUsedUpByTheTransitionThatTakesIt) {
    Animator* animator = animate(kFlash);
    animator->SetTrigger("LightFlash");
    // A pending trigger reads as true through GetBool, which is how these tests see whether it has
    // been used.
    EXPECT_TRUE(animator->GetBool("LightFlash"));
    frames(1);
    EXPECT_EQ(animator->currentStateName(), "Flash");
    EXPECT_FALSE(animator->GetBool("LightFlash"));
    // Two frames are the flash's half second. Its exit time of 1 is reached in the second of them,
    // and Idle is current by the end of that frame.
    frames(2);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    frames(2);
    EXPECT_EQ(animator->currentStateName(), "Idle") << "a used trigger does not flash again";
}

// A trigger is not tied to the frame it was set in. It stays pending until a transition uses it or
// ResetTrigger clears it.
TEST_F(TransitionsTest, ATriggerNoTransitionCanTakeWaitsUntilOneCanOrItIsReset) {
    Animator* animator = animate(kFlash);
    animator->SetTrigger("LightFlash");
    frames(1);
    animator->SetTrigger("LightFlash");  // set during the flash: waits for idle
    frames(2);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // The return to Idle needs no trigger and so leaves it pending. Idle does not pass straight on
    // to Flash in the same frame either.
    EXPECT_TRUE(animator->GetBool("LightFlash"));
    frames(1);
    EXPECT_EQ(animator->currentStateName(), "Flash");

    // Lets the second flash run out, so that the trigger set next would be taken from Idle if it
    // were not reset.
    frames(2);
    animator->SetTrigger("LightFlash");
    animator->ResetTrigger("LightFlash");
    frames(2);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(TransitionsTest, ExitTimesChainStatesAtTheirNormalizedTimes) {
    Animator* animator = animate(R"({"layers": [{"states": [
        {"name": "EndGameAnimationP1", "clip": {"length": 1}, "transitions": [{"to": "EndGameRotateWheel", "exitTime": 1}]},
        {"name": "EndGameRotateWheel", "clip": {"length": 2}, "transitions": [{"to": "EndGameAnimationP2", "exitTime": 0.5, "offset": 0.5}]},
        {"name": "EndGameAnimationP2", "clip": {"length": 1}}]}]})");
    // Three frames reach 0.75, short of the exit time. The fourth reaches 1 and moves on.
    frames(3);
    EXPECT_EQ(animator->currentStateName(), "EndGameAnimationP1");
    frames(1);
    EXPECT_EQ(animator->currentStateName(), "EndGameRotateWheel");
    // Exit times are fractions of the state's length: 0.5 of two seconds is one second, so three
    // frames are not enough and the fourth is.
    frames(3);
    EXPECT_EQ(animator->currentStateName(), "EndGameRotateWheel");
    frames(1);
    EXPECT_EQ(animator->currentStateName(), "EndGameAnimationP2");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f) << "the offset starts the next state part way";
}

TEST_F(TransitionsTest, AnAnyStateTransitionDoesNotRestartTheStateItLeadsTo) {
    Animator* animator = animate(R"({"parameters": [{"name": "LightState", "type": "bool"}],
      "layers": [{"states": [{"name": "Off"}, {"name": "LightStateOn", "clip": {"length": 1}}],
                  "anyStateTransitions": [{"to": "LightStateOn", "conditions": [{"parameter": "LightState", "equals": true}]}]}]})");
    animator->SetBool("LightState", true);
    // The bool stays true, so the condition holds in each of these frames.
    frames(3);
    EXPECT_EQ(animator->currentStateName(), "LightStateOn");
    // One frame to enter and two to advance make 0.5. Restarting in each frame would keep the time
    // at 0.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
}

TEST_F(TransitionsTest, UnknownOrMistypedParametersAreLoggedAndChangeNothing) {
    Animator* animator = animate(kPanel);
    EXPECT_TRUE(animator->HasParameter("PanelState"));
    EXPECT_FALSE(animator->HasParameter("SlidersState"));
    animator->SetBool("SlidersState", true);
    // PanelState is a bool, so neither an integer nor a trigger may write to it. Had the 1 been
    // accepted, GetBool below would read true.
    animator->SetInteger("PanelState", 1);
    animator->SetTrigger("PanelState");
    EXPECT_FALSE(animator->GetBool("PanelState"));
    EXPECT_TRUE(log.contains("Animator on Room: no parameter SlidersState"));
    EXPECT_TRUE(log.contains("Animator on Room: parameter PanelState is not an int"));
    EXPECT_TRUE(log.contains("Animator on Room: parameter PanelState is not a trigger"));
}

}  // namespace
}  // namespace bl::testing
