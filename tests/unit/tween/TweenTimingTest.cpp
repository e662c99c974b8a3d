// When tweens and delayed calls start, step, complete and stop, and in which order.
#include <gtest/gtest.h>

#include <stdexcept>

#include "TweenFixture.h"
#include "engine/core/Log.h"

namespace bl {
namespace {

using Strings = std::vector<std::string>;
using TweenTiming = TweenFixture;

TEST_F(TweenTiming, AMotionThatNamesNoEasingUsesOutQuad) {
    tweens.moveLocalX(node, 4.0f, 1.0f);
    at(0.0);
    at(0.5);
    EXPECT_FLOAT_EQ(node->localPosition().x, 3.0f);  // out-quad at one half is three quarters
}

// Each leg lasts 0.5 s, so done is legs * 0.5. An odd count ends at the far point and an even one
// back at the start: nine legs end after 4.5 s at 1.
struct LegCase {
    int legs;
    double done;   // when the last leg ends
    float endsAt;  // where it ends
};

TEST_F(TweenTiming, PingPongLegsGoThereAndBackAndEndWhereTheirCountSays) {
    for (const LegCase& c : {LegCase{1, 0.5, 1.0f}, LegCase{2, 1.0, 0.0f}, LegCase{9, 4.5, 1.0f}}) {
        node->setLocalPosition({0, 0, 0});
        int completions = 0;
        tweens.moveLocalX(node, 1.0f, 0.5f).ease(Easing::Linear).loops(c.legs).onComplete([&] { ++completions; });
        at(0.0);
        at(0.25);
        EXPECT_FLOAT_EQ(node->localPosition().x, 0.5f) << c.legs;
        if (c.legs > 1) {
            at(0.75);  // on the way back
            EXPECT_FLOAT_EQ(node->localPosition().x, 0.5f) << c.legs;
        }
        // For nine legs this jumps from 0.75 to 4.49 s in one update. The turns passed on the way
        // must not count as completions; only the end of the last leg does.
        at(c.done - 0.01);
        EXPECT_EQ(completions, 0) << c.legs;
        at(c.done);
        EXPECT_EQ(completions, 1) << c.legs;
        EXPECT_FLOAT_EQ(node->localPosition().x, c.endsAt) << c.legs;
        // Nothing may be left running here, as the next case takes the time back to 0.
        EXPECT_FALSE(tweens.isTweening(node));
    }
}

TEST_F(TweenTiming, EndlessPingPongRunsUntilKilled) {
    tweens.moveLocalY(node, 1.0f, 0.5f).ease(Easing::Linear).loops(-1);
    at(0.0);
    // 100.25 s is 200.5 legs: after 200 whole legs the node is back at 0, and half of another way
    // out gives 0.5.
    at(100.25);
    EXPECT_FLOAT_EQ(node->localPosition().y, 0.5f);
    EXPECT_TRUE(tweens.isTweening(node));
    EXPECT_EQ(tweens.kill(node), 1);
    EXPECT_FALSE(tweens.isTweening(node));
}

TEST_F(TweenTiming, AToTweenReadsItsStartWhenItsDelayEnds) {
    tweens.moveLocalX(node, 10.0f, 1.0f).ease(Easing::Linear).delay(1.0f);
    at(0.0);
    EXPECT_TRUE(tweens.isTweening(node));  // waiting counts as tweening
    at(0.5);
    node->setLocalPosition({6, 0, 0});  // moved by something else during the delay
    at(1.0);
    // The start is read now, at 6, so there is no jump, and halfway to 10 is 8. A start read at
    // creation would be 0 and pull the node back.
    EXPECT_FLOAT_EQ(node->localPosition().x, 6.0f);
    at(1.5);
    EXPECT_FLOAT_EQ(node->localPosition().x, 8.0f);
}

TEST_F(TweenTiming, AnExplicitFromIsAppliedAtCreationEvenBeforeItsDelay) {
    node->setLocalScale({0.6f, 0.4f, 1.0f});
    // The from value shows at once, so the node does not stand at its old scale for the two
    // seconds of waiting.
    tweens.scaleLocal(node, 1.0f, 0.5f).from(0.0f).delay(2.0f);
    EXPECT_EQ(node->localScale(), glm::vec3(0.0f));
    tweens.moveLocal(node, {0, 0, 0}, 1.0f).from(glm::vec3(0, 1.2f, 0)).delay(0.5f);
    EXPECT_EQ(node->localPosition(), glm::vec3(0, 1.2f, 0));
    at(0.0);
    // By now the move has passed its delay of 0.5 s and is under way, so only the scale can still
    // be checked against its from value.
    at(1.0);
    EXPECT_EQ(node->localScale(), glm::vec3(0.0f));  // still waiting: the from value holds
}

TEST_F(TweenTiming, AZeroLengthTweenCompletesAtTheNextUpdateAndFiresItsCallback) {
    bool done = false;
    // onComplete is chained after the tween is made. Finishing inside moveLocal would come too
    // early for the callback to be known, so even a zero length waits for an update.
    tweens.moveLocal(node, {3, 2, 1}, 0.0f).onComplete([&] { done = true; });
    EXPECT_FALSE(done);
    EXPECT_EQ(node->localPosition(), glm::vec3(0.0f));
    at(0.0);
    EXPECT_TRUE(done);
    EXPECT_EQ(node->localPosition(), glm::vec3(3, 2, 1));
}

TEST_F(TweenTiming, CompletionFiresAfterTheFinalValueIsApplied) {
    glm::vec3 seen(0.0f);
    tweens.moveLocal(node, {1, 2, 3}, 0.3f).onComplete([&] { seen = node->localPosition(); });
    at(0.0);
    at(0.29);
    EXPECT_NE(seen, glm::vec3(1, 2, 3));
    // The frame lands past the end at 0.3, yet the callback must see the exact target and not a
    // value carried beyond it.
    at(0.31);
    EXPECT_EQ(seen, glm::vec3(1, 2, 3));
}

TEST_F(TweenTiming, IsTweeningCountsDelayedCallsOwnedByTheNode) {
    tweens.delayedCall(0.5f, [] {});  // unowned: belongs to nobody
    EXPECT_FALSE(tweens.isTweening(node));
    tweens.delayedCall(
        0.5f, [] {}, node);
    EXPECT_TRUE(tweens.isTweening(node));
    at(0.0);
    at(0.49);
    EXPECT_TRUE(tweens.isTweening(node));
    // A call is due as soon as the time equals its delay; it need not be exceeded.
    at(0.5);
    EXPECT_FALSE(tweens.isTweening(node));
}

TEST_F(TweenTiming, InsideItsOwnCompletionATweenNoLongerCountsAsRunning) {
    // Starts as true so that a completion that never runs fails the test as well.
    bool busyInside = true;
    Tween tween = tweens.rotateLocal(node, {0, 90, 0}, 0.15f);
    // Completion code that asks whether the node is free must not be held up by the very tween
    // that is ending.
    tween.onComplete([&] { busyInside = tweens.isTweening(node) || tween.isRunning(); });
    bool callBusyInside = true;
    Node* other = scene.createNode("Other");
    tweens.delayedCall(
        0.15f, [&] { callBusyInside = tweens.isTweening(other); }, other);
    at(0.0);
    at(0.15);
    EXPECT_FALSE(busyInside);
    EXPECT_FALSE(callBusyInside);
}

TEST_F(TweenTiming, WhatIsDueInOneFrameRunsInDueTimeOrderTiesInCreationOrder) {
    // The calls are made out of due order on purpose, so running them in creation order would
    // fail.
    tweens.delayedCall(0.30f, note("call 0.30"));
    tweens.delayedCall(0.10f, note("call 0.10"));
    tweens.delayedCall(0.20f, note("first call 0.20"));
    tweens.moveLocalX(node, 1.0f, 0.15f).onComplete(note("tween 0.15"));
    tweens.delayedCall(0.20f, note("second call 0.20"));
    // A tween is due at its delay plus its length, here 0.2 + 0. It ties with the two calls at
    // 0.20 and runs after them because it was made last.
    tweens.moveLocalY(node, 1.0f, 0.0f).delay(0.2f).onComplete(note("tween 0.20"));
    at(0.0);
    at(1.0);  // one long frame
    EXPECT_EQ(journal,
              (Strings{"call 0.10", "tween 0.15", "first call 0.20", "second call 0.20", "tween 0.20", "call 0.30"}));
}

TEST_F(TweenTiming, KillingANodeStopsItsTweensAndOwnedCallsWithoutCompletions) {
    Node* other = scene.createNode("Other");
    tweens.moveLocal(node, {1, 0, 0}, 0.5f).onComplete(note("move"));
    tweens.scaleLocal(node, 2.0f, 0.5f).delay(0.3f).onComplete(note("scale"));
    tweens.delayedCall(0.2f, note("owned call"), node);
    tweens.moveLocal(other, {1, 0, 0}, 0.5f).onComplete(note("other"));
    at(0.0);
    at(0.1);
    // Three are counted: the running move, the scale still waiting for its delay, and the owned
    // call.
    EXPECT_EQ(tweens.kill(node), 3);
    EXPECT_FALSE(tweens.isTweening(node));
    at(1.0);
    EXPECT_EQ(journal, (Strings{"other"}));
    // A plain kill leaves the node where the last update put it, neither at the target nor back at
    // the start. The scale never began, so it is still 1.
    EXPECT_LT(node->localPosition().x, 1.0f);
    EXPECT_EQ(node->localScale(), glm::vec3(1.0f));
}

TEST_F(TweenTiming, KillingWithCompleteAppliesFinalValuesAndFiresCompletionsFirst) {
    // The owned call runs after this callback, yet the node must already count as free here.
    // Everything being killed therefore has to stop counting before the first completion fires.
    tweens.moveLocal(node, {1, 0, 0}, 0.5f).onComplete([&] {
        journal.push_back(tweens.isTweening(node) ? "move: still busy" : "move: done");
    });
    tweens.moveLocalBy(node, {0, 2, 0}, 0.5f).delay(1.0f);  // still waiting: starts and ends at once
    tweens.delayedCall(3.0f, note("owned call"), node);
    at(0.0);
    at(0.1);
    tweens.kill(node, true);
    EXPECT_EQ(journal, (Strings{"move: done", "owned call"}));
    EXPECT_FLOAT_EQ(node->localPosition().x, 1.0f);
    // The waiting move had no start yet, so it takes the current y of 0 and goes straight to 0 +
    // 2.
    EXPECT_NEAR(node->localPosition().y, 2.0f, 1e-5f);
}

TEST_F(TweenTiming, KillByIdStopsThatOneOnly) {
    const TweenId music = tweens.delayedCall(55.0f, note("switch track"));
    tweens.delayedCall(55.0f, note("other timer"));
    // The id is a name that several tweens may carry, so killing by it returns a count, while
    // killing by TweenId returns whether that one was found. Neither kill fires the completion.
    Tween fade = tweens.value(0.0f, -10.0f, 0.5f, [](float) {}).setId("fade").onComplete(note("fade"));
    at(0.0);
    EXPECT_TRUE(tweens.kill(music));
    EXPECT_FALSE(tweens.kill(music));  // already gone
    EXPECT_EQ(tweens.kill("fade"), 1);
    EXPECT_FALSE(fade.isRunning());
    at(60.0);
    EXPECT_EQ(journal, (Strings{"other timer"}));
}

TEST_F(TweenTiming, ARepeatingCallRunsEveryIntervalUntilKilled) {
    int calls = 0;
    const TweenId banner = tweens.repeatingCall(
        0.6f, [&] { ++calls; }, node);
    at(0.0);
    // The frames stop at 35/60 = 0.583 s, just short of the first interval: a repeating call waits
    // one interval before its first run.
    framesUntil(0.58);
    EXPECT_EQ(calls, 0);
    framesUntil(1.85);
    EXPECT_EQ(calls, 3);  // 0.6, 1.2, 1.8
    EXPECT_TRUE(tweens.isTweening(node));
    tweens.kill(banner);
    framesUntil(5.0);
    EXPECT_EQ(calls, 3);
}

TEST_F(TweenTiming, ATweenWhoseNodeIsDestroyedDiesSilently) {
    tweens.moveLocal(node, {1, 0, 0}, 0.5f).onComplete(note("move"));
    tweens.delayedCall(0.2f, note("owned call"), node);
    at(0.0);
    scene.destroy(node);
    EXPECT_FALSE(tweens.isTweening(node));  // destroying kills them at once
    at(0.1);
    // Until this flush the destroyed node can still be asked about, as above. After it the pointer
    // is not used again.
    scene.flushDestroyed();
    // Passes both due times, 0.2 and 0.5, so a call or completion that survived the node would
    // show in the journal.
    at(1.0);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(tweens.count(), 0);
}

TEST_F(TweenTiming, TweensKeepRunningOnInactiveNodes) {
    node->setActive(false);
    tweens.moveLocalX(node, 1.0f, 0.5f);
    at(0.0);
    at(0.5);
    EXPECT_FLOAT_EQ(node->localPosition().x, 1.0f);
}

TEST_F(TweenTiming, ChainedLegsStartFromWhereTheyStandWithoutLosingTime) {
    // Each leg is made by the previous one's completion; its clock starts when that one was due.
    tweens.moveLocalX(node, 1.0f, 0.5f).ease(Easing::Linear).onComplete([&] {
        tweens.moveLocalBy(node, {0, 1, 0}, 0.5f).ease(Easing::Linear).onComplete([&] {
            tweens.moveLocalX(node, 0.0f, 0.5f).ease(Easing::Linear);
        });
    });
    at(0.0);
    at(0.6);
    at(0.75);
    // The first leg was due at 0.5 but noticed at 0.6. The second counts from 0.5, so at 0.75 it
    // is half done; counted from 0.6 it would have y at 0.3. The third likewise counts from 1.0
    // and is half done at 1.25.
    EXPECT_EQ(node->localPosition(), glm::vec3(1.0f, 0.5f, 0.0f));
    at(1.1);
    at(1.25);
    EXPECT_NEAR(node->localPosition().x, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(node->localPosition().y, 1.0f);
}

TEST_F(TweenTiming, CallbacksMayKillWhatIsDueLaterInTheSameFrame) {
    // Captured by reference, since the id is filled in only after the first call has been made.
    // Both calls fall due in the one frame at 0.5, so the kill has to take effect while that frame
    // is being worked through.
    TweenId later = 0;
    tweens.delayedCall(0.1f, [&] {
        journal.push_back("first");
        tweens.kill(later);
        tweens.moveLocalX(node, 1.0f, 0.0f).onComplete(note("made inside"));
    });
    later = tweens.delayedCall(0.2f, note("killed"));
    at(0.0);
    at(0.5);
    EXPECT_EQ(journal, (Strings{"first"}));  // what a callback makes first runs at the next update
    at(0.6);
    EXPECT_EQ(journal, (Strings{"first", "made inside"}));
}

TEST_F(TweenTiming, AHandleOutlivesItsTweenHarmlessly) {
    Tween tween = tweens.moveLocalX(node, 1.0f, 0.1f);
    at(0.0);
    at(0.2);
    EXPECT_FALSE(tween.isRunning());
    // The tween is already over, so none of these options may bring it back: the node stays at 1,
    // and even a kill that asks for completion fires nothing.
    tween.ease(Easing::OutBack).delay(1.0f).loops(3).onComplete(note("late")).kill(true);
    at(2.0);
    EXPECT_TRUE(journal.empty());
    EXPECT_FLOAT_EQ(node->localPosition().x, 1.0f);
}

TEST_F(TweenTiming, BadOptionsAreReportedAndChangeNothing) {
    LogCapture log;
    // Each bad option is dropped by itself. The tween keeps its start and default easing, and
    // still reaches 1 at the end.
    tweens.moveLocalX(node, 1.0f, 0.5f).ease("Wobbly").from(glm::vec2(1, 2));
    EXPECT_TRUE(log.contains("Unknown easing \"Wobbly\""));
    EXPECT_TRUE(log.contains("from value does not fit"));
    // With no node the call still returns a handle, one that is not running, so options can be
    // chained on it without a check.
    EXPECT_FALSE(tweens.moveLocal(nullptr, {1, 1, 1}, 1.0f).isRunning());
    EXPECT_TRUE(log.contains("without a target node"));
    at(0.0);
    at(0.5);
    EXPECT_FLOAT_EQ(node->localPosition().x, 1.0f);
}

TEST_F(TweenTiming, AThrowingCallbackIsLoggedAndTheRestStillRuns) {
    LogCapture log;
    // Both calls fall due in the same update, so the exception has to be caught around each
    // callback and not around the whole frame, or the second would be lost.
    tweens.delayedCall(0.1f, [] { throw std::runtime_error("broken puzzle"); });
    tweens.delayedCall(0.2f, note("after"));
    at(0.0);
    at(0.3);
    EXPECT_TRUE(log.contains("broken puzzle"));
    EXPECT_EQ(journal, (Strings{"after"}));
}

}  // namespace
}  // namespace bl
