// The event bus and the game-state stack.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/GameEvent.h"
#include "game/core/GameState.h"

namespace bl {
namespace {

// Checks how the event bus adds, removes and calls listeners, and how the game-state stack sends
// its changes through that bus. Both are reached through static calls and share their state across
// the whole process, so the fixture clears them before and after every test. The listeners are
// methods of a local counter, which keeps the id of each call, or a wrapped lambda. Warnings are
// read back from a log capture that lives as long as the fixture.
struct Counter {
    int calls = 0;
    std::vector<int> ids;
    GameEventData onEvent(GameEventData e) {
        ++calls;
        ids.push_back(e.id);
        return e;
    }
    GameEventData other(GameEventData e) { return e; }
};

class GameEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameEvent::clearForTesting();
        GameState::clearForTesting();
    }
    // Counters local to the test body are gone by now, so their listeners must leave the bus
    // before anything dispatches again.
    void TearDown() override { SetUp(); }
    LogCapture log;
};

TEST_F(GameEventTest, AnEventWithoutListenersWarnsAndReturnsAZeroedRecord) {
    GameEventData result = GameEvent::DispatchEvent(GameEvent::ON_SELECT_ITEM, GameEventData::withName("Screwdrive"));
    EXPECT_TRUE(log.contains("### GameEvent : Event with name: \"OnSelectItem\" havent a listeners!"));
    EXPECT_EQ(result.id, 0);
    EXPECT_FALSE(result.name.has_value());
}

TEST_F(GameEventTest, AnUnknownNameWarnsAndNeverBecomesAKey) {
    Counter c;
    // Adding under an unknown name is refused with "not yet!". The dispatch below then reports
    // "not exist!", which shows that the add left no entry behind.
    GameEvent::AddEventListener("OnNothing", GameEventDispatcher::bind<&Counter::onEvent>(&c));
    EXPECT_TRUE(log.contains("### GameEvent : Event with name: \"OnNothing\" not yet!"));
    GameEvent::DispatchEvent("OnNothing");
    EXPECT_TRUE(log.contains("### GameEvent : Event with name: \"OnNothing\" not exist!"));
    EXPECT_EQ(c.calls, 0);
}

TEST_F(GameEventTest, ListenersFromTheSameObjectAndMethodAreEqual) {
    Counter c;
    GameEvent::AddEventListener(GameEvent::ON_AUDIO_CHANGE, GameEventDispatcher::bind<&Counter::onEvent>(&c));
    GameEvent::AddEventListener(GameEvent::ON_AUDIO_CHANGE, GameEventDispatcher::bind<&Counter::onEvent>(&c));
    GameEvent::DispatchEvent(GameEvent::ON_AUDIO_CHANGE);
    EXPECT_EQ(c.calls, 2) << "a listener added twice is called twice";
    // A different method of the same object must match nothing. Only the next removal takes
    // effect, and it takes one of the two entries, so the count goes from 2 to 3.
    GameEvent::RemoveEventListener(GameEvent::ON_AUDIO_CHANGE, GameEventDispatcher::bind<&Counter::other>(&c));
    GameEvent::RemoveEventListener(GameEvent::ON_AUDIO_CHANGE, GameEventDispatcher::bind<&Counter::onEvent>(&c));
    GameEvent::DispatchEvent(GameEvent::ON_AUDIO_CHANGE);
    EXPECT_EQ(c.calls, 3) << "one removal by a newly made listener leaves one call";
}

TEST_F(GameEventTest, DispatchCallsTheListenersAsTheyWereWhenItBegan) {
    Counter late;
    int calls = 0;
    auto adder = GameEventDispatcher::fromFunction([&](GameEventData e) {
        ++calls;
        GameEvent::AddEventListener(GameEvent::ON_MAKE_PURCHASE, GameEventDispatcher::bind<&Counter::onEvent>(&late));
        return e;
    });
    GameEvent::AddEventListener(GameEvent::ON_MAKE_PURCHASE, adder);
    GameEvent::DispatchEvent(GameEvent::ON_MAKE_PURCHASE);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(late.calls, 0);
    // With the adder gone, the second dispatch reaches only the listener added during the first
    // one, so late goes from 0 to 1.
    GameEvent::RemoveEventListener(GameEvent::ON_MAKE_PURCHASE, adder);
    GameEvent::DispatchEvent(GameEvent::ON_MAKE_PURCHASE);
    EXPECT_EQ(late.calls, 1);
}

TEST_F(GameEventTest, TheStateStackAnnouncesEveryPushAndPop) {
    Counter c;
    GameEvent::AddEventListener(GameEvent::ON_CHANGE_GAME_STATE, GameEventDispatcher::bind<&Counter::onEvent>(&c));
    EXPECT_EQ(GameState::CurrentState(), GameStates::NoState);
    GameState::BackState();
    EXPECT_EQ(c.calls, 0) << "a pop on an empty stack sends nothing";
    GameState::SetCurrentState(GameStates::RoomState);
    GameState::SetCurrentState(GameStates::RoomState);
    GameState::BackState();
    EXPECT_EQ(GameState::CurrentState(), GameStates::RoomState);
    // The id is the state on top after the change: two pushes send 1 and 1, and the pop that
    // uncovers the first RoomState sends 1 again. The last pop empties the stack and sends 0.
    EXPECT_EQ(c.ids, (std::vector<int>{1, 1, 1}));
    GameState::BackState();
    EXPECT_EQ(c.ids.back(), 0);
}

}  // namespace
}  // namespace bl
