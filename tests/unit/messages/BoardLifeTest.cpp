// How long a speech board stays up and what replaces or removes it.
#include <string>

#include "MessageFixture.h"

namespace bl {
namespace {

// A board goes in two stages: it leaves messageArray, where board() looks, the moment it is
// removed or times out, but its node may live on for a shrink of 0.2 s. Tests therefore keep a
// Handle taken beforehand, which turns false once the board is destroyed, and move time on with
// run() in steps of 0.05 s.
class BoardLife : public MessageTest {};

// Each unit adds 0.08 s to a base of 0.4 s. Counting bytes would fail here: the guillemets make
// Lift Tool 13 bytes but 11 units, which is 1.28 s.
TEST(BoardLifeTime, GrowsWithTheTextCountedInUtf16Units) {
    struct Case {
        const char* text;
        float seconds;
    };
    const Case cases[] = {
        {"", 0.4f},
        {"The door is locked.", 19 * 0.08f + 0.4f},
        {"\xC2\xAB"
         "Lift Tool"
         "\xC2\xBB",
         11 * 0.08f + 0.4f},  // «Lift Tool»: one unit per guillemet
        {"\xD0\x97\xD0\xB0\xD0\xBF\xD0\xB5\xD1\x80\xD1\x82\xD0\xBE", 7 * 0.08f + 0.4f},  // Заперто
        {"\xF0\x9F\x94\x92", 2 * 0.08f + 0.4f},                                          // an emoji takes two
    };
    for (const Case& c : cases) EXPECT_NEAR(MessageConsroller::defaultLiveTime(c.text), c.seconds, 1e-5f) << c.text;
}

TEST_F(BoardLife, AFiftyCharacterMessageStaysFourPointFourSecondsThenShrinksAway) {
    ASSERT_NE(messages, nullptr);
    Node* door = roomObject("p_F__Door", {1, 1, 0});
    // 50 × 0.08 + 0.4 = 4.4 s, as a life time of 0 leaves the choice to the text length. The
    // checks at 4.35 s and 4.45 s stand on either side of it.
    const std::string text(50, 'x');
    messages->CreateMessage(text, door, 0.0f, true);
    run(4.35);
    ASSERT_NE(board("p_F__Door"), nullptr);
    const Handle<MessageText> shown(board("p_F__Door"));
    run(0.1);
    EXPECT_EQ(board("p_F__Door"), nullptr) << "no longer listed while it shrinks";
    ASSERT_TRUE(shown);
    EXPECT_LT(shown->node()->localScale().x, 1.0f);
    run(0.2);
    EXPECT_FALSE(shown) << "destroyed after the 0.2 s shrink";
}

TEST_F(BoardLife, AGivenLifeTimeWinsOverTheLength) {
    Node* door = roomObject("p_F__Door", {1, 1, 0});
    messages->CreateMessage("Short.", door, 3.0f, true);
    // By length these six characters would get only 0.88 s, so a board still up at 2.95 s owes it
    // to the given 3 s.
    run(2.95);
    EXPECT_NE(board("p_F__Door"), nullptr);
    run(0.1);
    EXPECT_EQ(board("p_F__Door"), nullptr);
}

TEST_F(BoardLife, TappingTheSameObjectAgainReplacesItsBoardAtOnceAndRestartsTheTime) {
    Node* door = roomObject("p_F__Door", {1, 1, 0});
    messages->CreateMessage("The door is locked.", door, 0.0f, true);  // 1.92 s
    run(1.5);
    const Handle<MessageText> first(board("p_F__Door"));
    messages->CreateMessage("Still locked.", door, 0.0f, true);  // 1.44 s
    // One step of 0.05 s is shorter than the shrink, so a board that was shrinking would still
    // exist here.
    engine.step(kStep);
    EXPECT_FALSE(first) << "gone at once, without shrinking";
    ASSERT_EQ(messages->messageArray().size(), 1u);
    EXPECT_EQ(board("p_F__Door")->message(), "Still locked.");
    // The first board would have ended 0.42 s into the second one's life; this point is 1.35 s in,
    // still before 1.44 s.
    run(1.3);
    EXPECT_NE(board("p_F__Door"), nullptr) << "the first board's time does not cut the new one short";
    run(0.2);
    EXPECT_EQ(board("p_F__Door"), nullptr);
}

TEST_F(BoardLife, TappingASecondObjectShrinksTheFirstBoardAwayAndShowsTheNewOne) {
    Node* door = roomObject("p_F__Door", {1, 1, 0});
    Node* lamp = roomObject("i_F__Lamp", {-2, 0, 0});
    messages->CreateMessage("The door is locked.", door, 0.0f, true);
    run(0.5);
    const Handle<MessageText> first(board("p_F__Door"));
    messages->CreateMessage("A lamp.", lamp, 0.0f, true);
    // No step has run yet: the first board is off the list within the call, though its node still
    // exists.
    ASSERT_EQ(messages->messageArray().size(), 1u);
    EXPECT_NE(board("i_F__Lamp"), nullptr);
    ASSERT_TRUE(first);
    run(0.1);
    ASSERT_TRUE(first) << "still shrinking";
    EXPECT_LT(first->node()->localScale().x, 1.0f);
    run(0.15);
    EXPECT_FALSE(first);
}

TEST_F(BoardLife, WithoutSingleOlderBoardsOfOtherObjectsStay) {
    messages->CreateMessage("One.", roomObject("a", {1, 0, 0}), 0.0f, false);
    messages->CreateMessage("Two.", roomObject("b", {2, 0, 0}), 0.0f, false);
    messages->CreateMessage("Three.", nullptr, 0.0f, false);
    // Boards are listed in order of creation, and with the last argument false the earlier ones
    // are kept.
    ASSERT_EQ(messages->messageArray().size(), 3u);
    EXPECT_EQ(messages->messageArray()[0]->node()->name(), "a");
    EXPECT_EQ(messages->messageArray()[2]->node()->name(), MessageConsroller::EMPTY_NAME);
}

TEST_F(BoardLife, RemovingByNameWithAndWithoutTheShrink) {
    messages->CreateMessage("One.", roomObject("a", {1, 0, 0}), 0.0f, false);
    messages->CreateMessage("Two.", roomObject("b", {2, 0, 0}), 0.0f, false);
    const Handle<MessageText> a(board("a")), b(board("b"));
    // The flag asks for the shrink: after one step a is gone while b still exists, and b goes
    // after 0.2 s more. A name without a board is ignored.
    messages->RemoveMessageByTargetName("a", false);
    messages->RemoveMessageByTargetName("b", true);
    messages->RemoveMessageByTargetName("nobody", true);
    EXPECT_TRUE(messages->messageArray().empty());
    engine.step(kStep);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    run(0.2);
    EXPECT_FALSE(b);
}

TEST_F(BoardLife, RemoveLastShrinksTheNewestAndRemoveAllDestroysEveryBoardAtOnce) {
    messages->CreateMessage("One.", roomObject("a", {1, 0, 0}), 0.0f, false);
    messages->CreateMessage("Two.", roomObject("b", {2, 0, 0}), 0.0f, false);
    messages->CreateMessage("Three.", roomObject("c", {3, 0, 0}), 0.0f, false);
    messages->RemoveLastMessage();
    ASSERT_EQ(messages->messageArray().size(), 2u);
    EXPECT_EQ(board("c"), nullptr);
    // Taken before the call, as board() finds nothing once the list is empty.
    const Handle<MessageText> a(board("a")), b(board("b"));
    messages->RemoveAllMessage();
    EXPECT_TRUE(messages->messageArray().empty());
    engine.step(kStep);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    messages->RemoveLastMessage();  // nothing left: nothing happens
    messages->RemoveAllMessage();
}

TEST_F(BoardLife, ABoardCanAskTheControllerToShrinkItAway) {
    messages->CreateMessage("One.", roomObject("a", {1, 0, 0}), 0.0f, true);
    const Handle<MessageText> a(board("a"));
    a->RemoveFromController();
    EXPECT_TRUE(messages->messageArray().empty());
    run(0.25);
    EXPECT_FALSE(a);
}

}  // namespace
}  // namespace bl
