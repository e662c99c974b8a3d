// The chemical box's console: three keys lit together and enter; the shift formula is keys 0, 3 and 5.
#include <vector>

#include "TapPuzzleFixture.h"
#include "engine/render/Shape.h"
#include "game/puzzles/LConsolePuzzleLogic.h"

namespace bl {
namespace {

// Tests the console by pressing keys on the puzzle directly and reading the result from the scene:
// lit keys from their shapes, input marks from their height, and solved lines from their activity
// and length. The constructor builds seven keys, three marks and two lines and switches the
// console on unsolved. Pressing a key lights it, or switches it off if it was lit, and raises or
// lowers a mark; enter then compares the lit keys with the formula. A refusal clears the input,
// while an accepted formula stays lit until the device is enabled again.
class Console : public TapPuzzleFixture {
protected:
    Console() {
        puzzle = node("Console")->addComponent<LConsolePuzzleLogic>();
        for (int i = 0; i <= 6; ++i) {
            Node* key = node("i_C__ChemicalBoxConsoleEButton" + std::to_string(i));
            key->addComponent<Shape>();
            key->addComponent<LConsolePuzzlePart>()->buttonNum = i;
            keys.push_back(key);
            // Enter is key 6 and stays out of allButtons; it is told apart by its buttonNum.
            if (i < 6) puzzle->allButtons.emplace_back(key);
        }
        for (int i = 0; i < 3; ++i) {
            Node* mark = node("Mark" + std::to_string(i));
            // 100 is the resting height of a mark; a raised one stands at 600.
            mark->setLocalScale({100, 100, 100});
            marks.push_back(mark);
            puzzle->passLines.emplace_back(mark);
        }
        for (int i = 0; i < 2; ++i) {
            lines.push_back(node("SolvedLine" + std::to_string(i)));
            puzzle->solvedLines.emplace_back(lines.back());
        }
        puzzle->EnableDevice(false);
    }
    // Presses the keys in order (6 is enter); the last press's answer.
    bool press(const std::vector<int>& order) {
        bool accepted = false;
        // Each press overwrites the answer, so only the last one counts, and an empty list gives
        // false. The presses follow each other without a wait; the scene settles once at the end.
        for (int key : order) accepted = puzzle->OnPressButton(keys[key]);
        settle();
        return accepted;
    }
    std::vector<int> litKeys() const {
        std::vector<int> lit;
        for (int i = 0; i < 6; ++i)
            if (keys[i]->getComponent<Shape>()->enabled()) lit.push_back(i);
        return lit;
    }
    float markHeight(int i) const { return marks[i]->localScale().y; }

    LConsolePuzzleLogic* puzzle = nullptr;
    std::vector<Node*> keys, marks, lines;
};

TEST_F(Console, TheFormulaIsAcceptedInAnyOrder) {
    const std::vector<std::vector<int>> orders = {{0, 3, 5}, {5, 0, 3}, {3, 5, 0}};
    for (const std::vector<int>& order : orders) {
        // Clears the formula accepted in the previous round, which would otherwise still be lit.
        puzzle->EnableDevice(false);
        // The right three keys alone are not enough: the answer comes with enter.
        EXPECT_FALSE(press(order));
        EXPECT_TRUE(press({6}));
        EXPECT_EQ(litKeys(), (std::vector<int>{0, 3, 5}));
        EXPECT_FALSE(marks[0]->activeSelf());
        EXPECT_TRUE(lines[0]->activeSelf());
        EXPECT_NEAR(lines[0]->localScale().x, 280, 0.01);
        EXPECT_NEAR(lines[1]->localScale().x, 210, 0.01);
    }
    EXPECT_TRUE(played(AudioList::Powerup));
}

TEST_F(Console, AWrongFormulaIsRefusedAndClearsEverything) {
    struct Case {
        const char* what;
        std::vector<int> keys;
    };
    const Case cases[] = {
        {"keys 0, 3 and 4", {0, 3, 4}},
        {"no key lit", {}},
        {"only two of the formula", {0, 3}},
        {"the formula's keys switched off again", {0, 3, 5, 5}},
    };
    for (const Case& c : cases) {
        // The console is not reset between cases, so each one also depends on the refusal before
        // it having cleared the keys. In the last case the second press of 5 switches it off and
        // leaves only 0 and 3.
        press(c.keys);
        EXPECT_FALSE(press({6})) << c.what;
        EXPECT_TRUE(litKeys().empty()) << c.what;
        EXPECT_EQ(puzzle->inputNum, 0) << c.what;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(markHeight(i), 100, 0.01) << c.what;
        EXPECT_TRUE(lines[0]->activeSelf() == false) << c.what;
    }
    // Cleared means cleared: the formula is still accepted afterwards.
    EXPECT_TRUE(press({0, 3, 5, 6}));
}

TEST_F(Console, EachLitKeyRaisesOneInputMark) {
    press({1});
    // Marks fill up by the number of lit keys and not by key number: key 1 raises mark 0, and key
    // 2 then raises mark 1.
    EXPECT_NEAR(markHeight(0), 600, 0.01);
    EXPECT_NEAR(markHeight(1), 100, 0.01);
    press({2});
    EXPECT_NEAR(markHeight(1), 600, 0.01);
    EXPECT_EQ(litKeys(), (std::vector<int>{1, 2}));
}

TEST_F(Console, AFourthKeyIsRefusedUntilALitKeyIsSwitchedOff) {
    press({0, 1, 3, 5});
    // Key 5 came fourth, so it stays dark and the three lit before it are kept.
    EXPECT_EQ(litKeys(), (std::vector<int>{0, 1, 3}));
    press({1});
    EXPECT_EQ(puzzle->inputNum, 2);
    // The last raised mark drops, although the key switched off was the second one lit: the marks
    // only show how many keys are lit.
    EXPECT_NEAR(markHeight(2), 100, 0.01);
    press({5});
    EXPECT_EQ(litKeys(), (std::vector<int>{0, 3, 5}));
    EXPECT_TRUE(press({6}));
}

TEST_F(Console, SwitchedOnSolvedTheConsoleShowsTheFormulaAndSwitchedOffNothing) {
    puzzle->EnableDevice(true);
    EXPECT_EQ(litKeys(), (std::vector<int>{0, 3, 5}));
    EXPECT_FALSE(marks[1]->activeSelf());
    EXPECT_TRUE(lines[1]->activeSelf());
    puzzle->DisableDevice();
    EXPECT_TRUE(litKeys().empty());
    // Switching off leaves the marks hidden as the solved state had them; it takes
    // EnableDevice(false) to bring them back.
    EXPECT_FALSE(marks[1]->activeSelf());
    EXPECT_FALSE(lines[1]->activeSelf());
    puzzle->EnableDevice(false);
    EXPECT_TRUE(litKeys().empty());
    EXPECT_TRUE(marks[1]->activeSelf());
    EXPECT_FALSE(lines[1]->activeSelf());
}

TEST_F(Console, EveryPressClicks) {
    // Empties the log, so that the click found must come from this press.
    engine().audio().clearPlayLog();
    press({4});
    EXPECT_TRUE(played(AudioList::DeviceClick));
}

}  // namespace
}  // namespace bl
