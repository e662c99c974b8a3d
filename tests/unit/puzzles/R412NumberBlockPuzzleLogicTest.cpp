// The delivery panel of room 765: every tap turns a number block to its next digit face, and the order
// number is entered when the four blocks read 7193.
#include <string>
#include <vector>

#include "TapPuzzleFixture.h"
#include "game/puzzles/R412NumberBlockPuzzleLogic.h"

namespace bl {
namespace {

// Builds the panel from four blocks of ten faces each and taps them as a player would. Each tap
// goes through OnNumberTap, which turns one block and returns whether the order number is now
// complete. The tests compare that result with the digits read back and with the faces left
// active, so a block whose picture and number disagree is caught.
constexpr int FACES = 10;

class NumberBlocks : public TapPuzzleFixture {
protected:
    NumberBlocks() {
        puzzle = node("DeliveryPanel")->addComponent<R412NumberBlockPuzzleLogic>();
        for (int b = 0; b < 4; ++b) {
            Node* block = node("i_C__NumPadBlok" + std::to_string(b + 1));
            R412NumberBlockPart* part = block->addComponent<R412NumberBlockPart>();
            for (int f = 0; f < FACES; ++f) {
                Node* face = node("Face" + std::to_string(f), block);
                face->setActive(f == 0);  // as the room draws a block at the start
                part->AllNumbers.emplace_back(face);
            }
            // Kept in the same order as the puzzle's own list, so index 0 is the leftmost digit of
            // Reading().
            blocks.push_back(block);
            puzzle->allNumbers.emplace_back(block);
        }
    }
    bool tap(int block, int times = 1) {
        bool entered = false;
        // Just the last tap's result survives, so a number entered halfway through a series would
        // go unseen. Tests make the deciding tap in a call of its own.
        for (int i = 0; i < times; ++i) entered = puzzle->OnNumberTap(blocks[block]);
        return entered;
    }
    R412NumberBlockPart& part(int block) const { return *blocks[block]->getComponent<R412NumberBlockPart>(); }
    // Collects every active face, so a block showing two faces or none fails the comparison as
    // well.
    std::vector<int> facesShown(int block) const {
        std::vector<int> shown;
        for (int f = 0; f < FACES; ++f)
            if (part(block).AllNumbers[f]->activeSelf()) shown.push_back(f);
        return shown;
    }

    R412NumberBlockPuzzleLogic* puzzle = nullptr;
    std::vector<Node*> blocks;
};

TEST_F(NumberBlocks, SevenOneNineThreeTapsEnterTheOrderNumberOnTheLastTap) {
    EXPECT_FALSE(tap(0, 7));
    EXPECT_FALSE(tap(1, 1));
    EXPECT_FALSE(tap(2, 9));
    EXPECT_FALSE(tap(3, 2));
    EXPECT_TRUE(tap(3));
    EXPECT_EQ(puzzle->Reading(), "7193");
}

TEST_F(NumberBlocks, TheOrderOfTheTapsDoesNotMatter) {
    const int needed[] = {7, 1, 9, 3};
    int left[] = {7, 1, 9, 3};
    bool entered = false;
    // Nine rounds cover the largest count needed. The third block's ninth tap is the last one
    // made, so entered ends with that tap's result.
    for (int round = 0; round < 9; ++round)
        for (int b = 3; b >= 0; --b)
            if (left[b] > 0) {
                --left[b];
                entered = tap(b);
            }
    EXPECT_TRUE(entered);
    for (int b = 0; b < 4; ++b) EXPECT_EQ(part(b).CurrentNumber(), needed[b]);
}

TEST_F(NumberBlocks, ABlockShowsExactlyOneFaceTheDigitItReads) {
    EXPECT_EQ(facesShown(2), std::vector<int>{0});
    tap(2, 4);
    EXPECT_EQ(facesShown(2), std::vector<int>{4});
    EXPECT_EQ(puzzle->Reading(), "0040");
}

TEST_F(NumberBlocks, AfterTheLastFaceABlockGoesOnWithOneNotZero) {
    struct Case {
        int taps;
        int reads;
    };
    // Face 0 is shown just before the first tap; after that the digits run in a cycle of nine. Ten
    // taps read 1, and nine more, 19 in all, read 1 again.
    const Case cases[] = {{9, 9}, {10, 1}, {11, 2}, {19, 1}};
    for (const Case& c : cases) {
        // Each case counts its taps from 0, not from where the previous case left the block.
        part(0).CurrentNumber(0);
        tap(0, c.taps);
        EXPECT_EQ(part(0).CurrentNumber(), c.reads) << c.taps << " taps";
        EXPECT_EQ(facesShown(0), std::vector<int>{c.reads}) << c.taps << " taps";
    }
}

TEST_F(NumberBlocks, TappingPastTheRightDigitNeedsAFullTurnToComeBack) {
    tap(0, 7);
    tap(1, 1);
    tap(2, 9);
    // From 4 the way back to 3 takes eight more taps, 5 to 9 and then 1 to 3, because 0 is passed
    // over.
    tap(3, 4);                // one past the 3
    EXPECT_FALSE(tap(3, 5));  // 5 … 9
    EXPECT_FALSE(tap(3, 2));  // 1, 2
    EXPECT_TRUE(tap(3));      // 3
}

TEST_F(NumberBlocks, EveryTapClicks) {
    // Drops sounds logged earlier, so the click must come from this tap.
    engine().audio().clearPlayLog();
    tap(1);
    EXPECT_TRUE(played(AudioList::DeviceClick));
}

TEST_F(NumberBlocks, ATapOnSomethingThatIsNotABlockDoesNothing) {
    // This node carries no R412NumberBlockPart, so there is nothing to turn.
    EXPECT_FALSE(puzzle->OnNumberTap(node("i_C__RoofCondition")));
    EXPECT_EQ(puzzle->Reading(), "0000");
}

}  // namespace
}  // namespace bl
