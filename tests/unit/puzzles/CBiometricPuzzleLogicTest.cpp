// The projection terminal's five bars: each tap moves a bar to its next length, and the fixed start
// pattern is seven taps away from the one that opens the basement.
#include <vector>

#include "CourtyardPuzzleFixture.h"
#include "game/puzzles/CBiometricPuzzleLogic.h"

namespace bl {
namespace {

class BiometricPuzzle : public CourtyardPuzzleFixture {
protected:
    BiometricPuzzle() {
        Node* terminal = scene().createNode("i_F__BiomrtricPuzzle");
        puzzle = terminal->addComponent<CBiometricPuzzleLogic>();
        for (int i = 0; i < CBiometricPuzzleLogic::BAR_COUNT; ++i) {
            Node* bar = scene().createNode("i_F__ProjectionKey" + std::to_string(i + 1), terminal);
            bar->addComponent<CBiometricPuzzlePart>();
            bars.push_back(bar);
            puzzle->BiometricPuzzleParts.push_back(bar);
        }
        puzzle->ShufflePuzzle();
    }
    // A tap, and the change it starts, played out.
    bool tapBar(int index) {
        const bool solved = puzzle->ChangePartSize(bars[index]);
        wait(0.3);
        return solved;
    }
    float length(int index) const { return bars[index]->localScale().z; }

    CBiometricPuzzleLogic* puzzle = nullptr;
    std::vector<Node*> bars;
};

TEST_F(BiometricPuzzle, AShufflePutsTheBarsIntoTheFixedStartPattern) {
    const float expected[] = {30, 100, 60, 100, 30};
    for (int i = 0; i < CBiometricPuzzleLogic::BAR_COUNT; ++i) {
        EXPECT_EQ(bars[i]->localScale(), glm::vec3(100, 100, expected[i])) << "bar " << i;
        EXPECT_EQ(bars[i]->getComponent<CBiometricPuzzlePart>()->PartID, i);
    }
    tapBar(0);
    puzzle->ShufflePuzzle();
    EXPECT_FLOAT_EQ(length(0), 30.0f) << "and back into it at the next entry";
    EXPECT_EQ(puzzle->currentPartSizes, CBiometricPuzzleLogic::startPartsSizes);
}

TEST_F(BiometricPuzzle, ATapMovesABarToItsNextLengthAndRoundAgain) {
    // Bar 3 starts at its longest, so it goes to the shortest first.
    const float lengths[] = {30, 60, 100, 30};
    for (float expected : lengths) {
        EXPECT_FALSE(tapBar(3));
        EXPECT_FLOAT_EQ(length(3), expected);
        EXPECT_FLOAT_EQ(bars[3]->localScale().x, 100.0f);
    }
}

TEST_F(BiometricPuzzle, ATapWhileTheBarStillChangesIsIgnored) {
    EXPECT_FALSE(puzzle->ChangePartSize(bars[3]));
    wait(0.1);
    soundsSinceLastLook();
    EXPECT_FALSE(puzzle->ChangePartSize(bars[3]));
    EXPECT_TRUE(soundsSinceLastLook().empty());
    wait(0.3);
    EXPECT_FLOAT_EQ(length(3), 30.0f) << "one change, not two";
    EXPECT_EQ(bars[3]->getComponent<CBiometricPuzzlePart>()->CurrentSie, 0);
}

TEST_F(BiometricPuzzle, OnlyTheTapThatCompletesThePatternSolvesIt) {
    // The shortest way: bar 0 twice, bar 1 twice, bars 2, 3 and 4 once.
    const int taps[] = {0, 0, 1, 1, 2, 3, 4};
    soundsSinceLastLook();
    for (int n = 0; n < 7; ++n) {
        const bool last = n == 6;
        EXPECT_EQ(tapBar(taps[n]), last) << "tap " << n + 1;
        const std::vector<std::string> expected =
            last ? std::vector<std::string>{"SelectItem", "AccessSuccess"} : std::vector<std::string>{"SelectItem"};
        EXPECT_EQ(soundsSinceLastLook(), expected) << "tap " << n + 1;
    }
    EXPECT_EQ(puzzle->currentPartSizes, CBiometricPuzzleLogic::solvedPartSizes);
    EXPECT_FALSE(tapBar(2)) << "a tap away from the pattern";
}

TEST_F(BiometricPuzzle, AnObjectThatIsNoBarChangesNothing) {
    EXPECT_FALSE(puzzle->ChangePartSize(nullptr));
    EXPECT_FALSE(puzzle->ChangePartSize(scene().createNode("i_F__BiometricScanner")));
    EXPECT_EQ(puzzle->currentPartSizes, CBiometricPuzzleLogic::startPartsSizes);
}

}  // namespace
}  // namespace bl
