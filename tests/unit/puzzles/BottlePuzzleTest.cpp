// The bar's bottle shelf: bottles pushed aside and back, the solved shelf, and taps on a moving bottle.
#include <algorithm>
#include <array>
#include <cmath>

#include "PuzzleFixture.h"
#include "game/puzzles/BBarBottlePuzzleLogic.h"

namespace bl {
namespace {

// Three bottle places are built by hand and tapped through TurnBottle, which flips a place between
// moved and back and answers whether the shelf is solved. The place carries the part and receives
// the tap, while its child bottle is what slides and tilts. The push helper waits out MOVE_TIME,
// because a tap on a moving bottle is ignored.
class BottlePuzzleTest : public PuzzleFixture {
protected:
    // Different sizes and both directions, so a lost sign or factor shows up in the slide or the
    // tilt.
    static constexpr std::array<int, 3> MOVE_INDEX{1, -2, 3};

    BottlePuzzleTest() {
        shelf = node("Shelf")->addComponent<BBarBottlePuzzleLogic>();
        for (size_t i = 0; i < places.size(); ++i) {
            places[i] = node("i_F__BottlePlace" + std::to_string(i + 1), shelf->node());
            bottles[i] = node("Bottle", places[i]);
            auto* part = places[i]->addComponent<BBarBottlePuzzlePart>();
            part->BottleTarget = bottles[i];
            part->MoveIndex = MOVE_INDEX[i];
            shelf->AllBottlePlaces.emplace_back(places[i]);
        }
    }
    bool push(size_t place) {
        const bool solved = shelf->TurnBottle(places[place]);
        wait(BBarBottlePuzzleLogic::MOVE_TIME + 0.05);
        return solved;
    }
    bool moved(size_t place) const { return places[place]->getComponent<BBarBottlePuzzlePart>()->IsMoved; }

    BBarBottlePuzzleLogic* shelf = nullptr;
    std::array<Node*, 3> places{};
    std::array<Node*, 3> bottles{};
};

TEST_F(BottlePuzzleTest, ABottleSlidesAndTiltsByItsMoveIndex) {
    for (size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(i);
        push(i);
        EXPECT_TRUE(moved(i));
        EXPECT_NEAR(bottles[i]->localPosition().x, MOVE_INDEX[i] * 0.25f, 1e-4f);
        const float tilt = bottles[i]->localEulerAngles().z;
        // Both sides are brought into 0 to 360 before comparing: index -2 tilts by -52, which may
        // also read as 308.
        EXPECT_NEAR(std::fmod(tilt + 360.0f, 360.0f), std::fmod(MOVE_INDEX[i] * 26.0f + 360.0f, 360.0f), 0.05f);
    }
    EXPECT_EQ(sounds(), (std::vector<std::string>{"ClickInGame", "ClickInGame", "ClickInGame"}));
}

TEST_F(BottlePuzzleTest, TheLastBottlePushedAsideSolvesTheShelfWhateverTheOrder) {
    // Sorted at the start, so next_permutation goes through all six orders before it ends the
    // loop.
    std::array<size_t, 3> order{0, 1, 2};
    do {
        SCOPED_TRACE(::testing::PrintToString(order));
        for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(push(order[i]), i + 1 == order.size());
        EXPECT_TRUE(shelf->checkAll());
        for (size_t place : order) push(place);  // all back for the next order
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(BottlePuzzleTest, TwoTapsBringABottleBackAndPushingOneBackUndoesTheSolvedShelf) {
    push(0);
    push(1);
    EXPECT_TRUE(push(2));
    // Two of the three are aside again, so the answer is false until bottle 1 is pushed once more.
    EXPECT_FALSE(push(1));
    EXPECT_FALSE(moved(1));
    EXPECT_NEAR(bottles[1]->localPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(std::fmod(bottles[1]->localEulerAngles().z + 360.0f, 360.0f), 0.0f, 0.05f);
    EXPECT_TRUE(push(1));
}

TEST_F(BottlePuzzleTest, ATapWhileTheBottleMovesIsIgnoredAndFlipsNothing) {
    EXPECT_FALSE(shelf->TurnBottle(places[0]));
    // Drops the first tap's click, so the later look shows just what the second tap played.
    sounds();
    wait(0.2);
    EXPECT_FALSE(shelf->TurnBottle(places[0]));
    // The flag is already set while the bottle slides; a second flip would have cleared it.
    EXPECT_TRUE(moved(0));
    EXPECT_TRUE(sounds().empty());
    wait(0.4);
    EXPECT_NEAR(bottles[0]->localPosition().x, 0.25f, 1e-4f);
}

}  // namespace
}  // namespace bl
