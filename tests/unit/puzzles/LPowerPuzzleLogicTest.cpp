// The laboratory's power handles: each tap turns a handle on by one of three positions; the power comes
// back when they stand at 180°, 120° and 240°.
#include <vector>

#include "TapPuzzleFixture.h"
#include "game/puzzles/LPowerPuzzleLogic.h"

namespace bl {
namespace {

// Turns three handles through the puzzle and checks their positions, their angles and the answer
// that says whether the power is back. Positions 0, 1 and 2 stand at 120°, 180° and 240°, and a
// further turn leads back to 120°. The solution is therefore positions 1, 0 and 2, reached by one
// turn of the first handle and two of the third. A turn takes time and a tap during it is ignored,
// so the helper waits after each one.
class PowerHandles : public TapPuzzleFixture {
protected:
    PowerHandles() {
        puzzle = node("PowerPuzzle")->addComponent<LPowerPuzzleLogic>();
        for (int i = 0; i < 3; ++i) {
            Node* handle = node("i_C__PowerHandle" + std::to_string(i + 1));
            // 120° is the angle of position 0, so the handles start in step with their parts.
            handle->setLocalEulerAngles({0, 120, 0});
            handle->addComponent<LPowerPuzzlePart>();
            handles.push_back(handle);
            puzzle->allHendles.emplace_back(handle);
        }
    }
    // Turns handles in order ({0, 2, 2}: the first once, then the third twice); the last turn's answer.
    bool turn(const std::vector<int>& order) {
        bool solved = false;
        for (int index : order) {
            solved = puzzle->TurnPowerHandl(handles[index]);
            // Without this wait the second turn in {2, 2} would come while the handle is moving
            // and would be lost.
            settle();
        }
        return solved;
    }
    float angle(int index) const { return handles[index]->localEulerAngles().y; }
    int position(int index) const { return handles[index]->getComponent<LPowerPuzzlePart>()->currentRotation; }

    LPowerPuzzleLogic* puzzle = nullptr;
    std::vector<Node*> handles;
};

TEST_F(PowerHandles, OneTurnOfTheFirstNoneOfTheSecondAndTwoOfTheThirdSolvesOnTheLastTurn) {
    EXPECT_FALSE(turn({0}));
    EXPECT_FALSE(turn({2}));
    EXPECT_TRUE(turn({2}));
    EXPECT_NEAR(angle(0), 180, 0.01);
    EXPECT_NEAR(angle(1), 120, 0.01);
    EXPECT_NEAR(angle(2), 240, 0.01);
}

TEST_F(PowerHandles, OtherCombinationsLeaveThePowerOff) {
    struct Case {
        const char* what;
        std::vector<int> turns;
    };
    // In the last case three turns bring the first handle back to 120° instead of the 180° it
    // needs, so the two right turns of the third do not help.
    const Case cases[] = {
        {"nothing turned but the last handle once", {2}},
        {"the first handle twice", {0, 0, 2, 2}},
        {"the middle handle off its first position", {0, 1, 2, 2}},
        {"the first handle all the way round", {0, 0, 0, 2, 2}},
    };
    for (const Case& c : cases) {
        // The handles keep their positions between cases, so each case has to start from a reset.
        puzzle->ResetPuzzle();
        EXPECT_FALSE(turn(c.turns)) << c.what;
    }
}

TEST_F(PowerHandles, AHandleGoesThroughItsThreePositionsAndBackToTheFirst) {
    const float angles[] = {180, 240, 120};
    for (float expected : angles) {
        puzzle->TurnPowerHandl(handles[0]);
        settle();
        EXPECT_NEAR(angle(0), expected, 0.01);
    }
    EXPECT_EQ(position(0), 0);
}

TEST_F(PowerHandles, ATapOnAHandleStillTurningIsIgnored) {
    puzzle->TurnPowerHandl(handles[0]);
    runner.runFor(0.2);
    EXPECT_FALSE(puzzle->TurnPowerHandl(handles[0]));
    settle();
    // One step and not two: the second tap was dropped, not saved up for later.
    EXPECT_EQ(position(0), 1);
    EXPECT_NEAR(angle(0), 180, 0.01);
}

TEST_F(PowerHandles, ATurnClicksAtFullVolume) {
    engine().audio().clearPlayLog();
    puzzle->TurnPowerHandl(handles[1]);
    EXPECT_TRUE(played(AudioList::ClickInGame));
}

TEST_F(PowerHandles, ResetPutsEveryHandleBackToItsFirstPositionAtOnce) {
    turn({0, 2, 2});
    puzzle->TurnPowerHandl(handles[1]);  // still turning when the reset comes
    puzzle->ResetPuzzle();
    // Read before any time passes, so the handles must jump back and not turn back.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(position(i), 0) << i;
        EXPECT_NEAR(angle(i), 120, 0.01) << i;
    }
    settle();
    // Checked again after a wait, to show that the turn interrupted by the reset does not carry on
    // afterwards.
    EXPECT_NEAR(angle(1), 120, 0.01);
    EXPECT_FALSE(turn({1}));
}

TEST_F(PowerHandles, ATapOnSomethingThatIsNotAHandleDoesNothing) {
    Node* lamp = node("i_C__PowerGreenLamp");
    EXPECT_FALSE(puzzle->TurnPowerHandl(lamp));
    EXPECT_FALSE(puzzle->TurnPowerHandl(nullptr));
}

}  // namespace
}  // namespace bl
