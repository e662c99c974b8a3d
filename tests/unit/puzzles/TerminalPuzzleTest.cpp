// The Basement terminal: lighting keys, the five-place display and the code check.
#include <algorithm>
#include <array>

#include "PuzzleFixture.h"
#include "engine/render/Shape.h"
#include "game/puzzles/BTerminalPuzzleLogic.h"

namespace bl {
namespace {

// Drives the terminal through single key presses and checks what each one leaves behind: the
// return value, the lit keys, the pressed sequence, the five display places and the sounds. A
// press toggles its key, and its number enters or leaves the sequence. The code passes when
// exactly the five right keys are lit, whatever their order. The fixture builds keys and display
// as plain nodes under one terminal.
class TerminalPuzzleTest : public PuzzleFixture {
protected:
    static constexpr int KEY_COUNT = 20;

    TerminalPuzzleTest() {
        terminal = node("Terminal")->addComponent<BTerminalPuzzleLogic>();
        for (int id = 0; id < KEY_COUNT; ++id) {
            Node* key = node("i_R__CompButtonTrig" + std::to_string(id), terminal->node());
            // Starts dark, so an enabled shape later can only come from a press.
            key->addComponent<Shape>()->setEnabled(false);
            key->addComponent<BTerminalPuzzlePart>()->PardId = id;
            keys[id] = key;
        }
        // The places have to be listed before the update below, which gives them the scales that
        // filledPlaces() reads.
        for (int i = 0; i < 5; ++i) terminal->ScreeenPassSymbols.emplace_back(node("Place" + std::to_string(i)));
        terminal->UpdateInputScreenState();
    }
    bool press(int id) { return terminal->PressTerminalButton(keys[id]); }
    // Tells the places apart by x scale: 100 is filled, 20 is empty. Any other width fails the
    // test instead of passing as empty.
    int filledPlaces() const {
        int filled = 0;
        for (const Handle<Node>& place : terminal->ScreeenPassSymbols) {
            const glm::vec3 scale = place.get()->localScale();
            EXPECT_FLOAT_EQ(scale.y, 100.0f);
            if (scale.x == 100.0f)
                ++filled;
            else
                EXPECT_FLOAT_EQ(scale.x, 20.0f);
        }
        return filled;
    }
    bool lit(int id) const { return keys[id]->getComponent<BTerminalPuzzlePart>()->isActive; }

    BTerminalPuzzleLogic* terminal = nullptr;
    std::array<Node*, KEY_COUNT> keys{};
};

TEST_F(TerminalPuzzleTest, TheRightFiveKeysInAnyOrderOpenOnTheFifth) {
    const std::vector<std::vector<int>> orders = {{3, 17, 8, 11, 19}, {19, 11, 8, 17, 3}, {8, 3, 19, 17, 11}};
    for (const std::vector<int>& order : orders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        for (size_t i = 0; i < order.size(); ++i) {
            const bool fifth = i + 1 == order.size();
            EXPECT_EQ(press(order[i]), fifth);
            EXPECT_EQ(filledPlaces(), static_cast<int>(i + 1));
            const std::vector<std::string> played = sounds();
            EXPECT_EQ(played.front(), "DeviceClick");
            EXPECT_EQ(std::count(played.begin(), played.end(), "AccessSuccess"), fifth ? 1 : 0);
        }
        // Keys toggle, so without this second round the next order would switch keys off instead
        // of on.
        for (int id : order) press(id);  // dark again for the next order
        EXPECT_EQ(filledPlaces(), 0);
    }
}

TEST_F(TerminalPuzzleTest, AKeyLightsWhileItIsOnAndSwitchingItOffRemovesExactlyItsNumber) {
    press(3);
    press(5);
    press(8);
    EXPECT_TRUE(lit(5));
    EXPECT_TRUE(keys[5]->getComponent<Shape>()->enabled());
    press(5);
    EXPECT_FALSE(lit(5));
    EXPECT_FALSE(keys[5]->getComponent<Shape>()->enabled());
    // 5 was the middle entry of 3, 5, 8, so removal goes by number, not from the end.
    EXPECT_EQ(terminal->currentPartSequence, (std::vector<int>{3, 8}));
    EXPECT_EQ(filledPlaces(), 2);
}

TEST_F(TerminalPuzzleTest, FiveWrongKeysSayNothingAndASixthKeyIsNotCheckedUntilOneGoesOff) {
    for (int id : {3, 17, 8, 11, 2}) EXPECT_FALSE(press(id));
    EXPECT_EQ(filledPlaces(), 5);
    // The right five are all among the six lit keys, yet that is not enough; the display stays at
    // its five places.
    EXPECT_FALSE(press(19));  // six lit: no check
    EXPECT_EQ(filledPlaces(), 5);
    // Switching a key off can open the terminal too: without 2 the sequence is 3, 17, 8, 11, 19.
    EXPECT_TRUE(press(2));  // back to five, the right ones
    EXPECT_EQ(sounds().back(), "AccessSuccess");
}

TEST_F(TerminalPuzzleTest, ASolvedTerminalShowsTheFullCodeWithNoKeyLit) {
    terminal->SolvePuzzle();
    terminal->UpdateInputScreenState();
    // The sequence had no presses, so the full display comes from the solved state.
    EXPECT_EQ(filledPlaces(), 5);
    for (int id = 0; id < KEY_COUNT; ++id) EXPECT_FALSE(lit(id)) << id;
    EXPECT_TRUE(sounds().empty());
}

TEST_F(TerminalPuzzleTest, AnObjectWithoutAKeyIsIgnored) {
    EXPECT_FALSE(terminal->PressTerminalButton(node("Screen")));
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(terminal->currentPartSequence.empty());
}

}  // namespace
}  // namespace bl
