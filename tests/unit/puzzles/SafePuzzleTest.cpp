// The safe's four code cubes: quarter turns from the start angles, the opening turn, and taps on a turning cube.
#include <algorithm>
#include <array>
#include <cmath>

#include "PuzzleFixture.h"
#include "game/puzzles/BSafePuzzleLogic.h"

namespace bl {
namespace {

class SafePuzzleTest : public PuzzleFixture {
protected:
    SafePuzzleTest() {
        safe = node("Safe")->addComponent<BSafePuzzleLogic>();
        for (int i = 0; i < 4; ++i) {
            cubes[i] = node("i_C__SafeCodeCube" + std::to_string(i + 1), safe->node());
            cubes[i]->addComponent<BSafePuzzlePart>();
            safe->allParts.emplace_back(cubes[i]);
        }
        safe->ShufflePuzzle();
    }
    int angle(int cube) const { return cubes[cube]->getComponent<BSafePuzzlePart>()->CurrentRotationX; }
    // One tap, and the quarter turn played out.
    bool turn(int cube) {
        const bool open = safe->RotatePuzzlePart(cubes[cube]);
        wait(BSafePuzzleLogic::TURN_TIME + 0.05);
        return open;
    }

    BSafePuzzleLogic* safe = nullptr;
    std::array<Node*, 4> cubes{};
};

TEST_F(SafePuzzleTest, TheCubesStartAtTheirStartAnglesShownOnTheirTransforms) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(angle(i), BSafePuzzleLogic::START_ANGLES[i]);
        EXPECT_NEAR(cubes[i]->localEulerAngles().x, static_cast<float>(BSafePuzzleLogic::START_ANGLES[i]), 1e-3f);
    }
}

TEST_F(SafePuzzleTest, ThreeTwoThreeAndOneTurnsOpenTheSafeOnTheLastTapWhateverTheOrder) {
    // Each order holds three taps of cube 0, two of cube 1, three of cube 2 and one of cube 3.
    const std::vector<std::vector<int>> orders = {
        {0, 0, 0, 1, 1, 2, 2, 2, 3},
        {3, 2, 1, 0, 2, 1, 0, 2, 0},
        {1, 2, 0, 3, 0, 2, 1, 0, 2},
    };
    for (const std::vector<int>& order : orders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        safe->ShufflePuzzle();
        sounds();
        for (size_t tap = 0; tap < order.size(); ++tap) {
            const bool last = tap + 1 == order.size();
            EXPECT_EQ(turn(order[tap]), last) << "tap " << tap;
            const std::vector<std::string> played = sounds();
            EXPECT_EQ(played.front(), "ClickInGame");
            EXPECT_EQ(std::count(played.begin(), played.end(), "OpenLockedDoor"), last ? 1 : 0);
        }
        for (int i = 0; i < 4; ++i) EXPECT_EQ(angle(i), 0);
    }
}

TEST_F(SafePuzzleTest, FourTurnsBringACubeBackToItsAngle) {
    for (int cube = 0; cube < 4; ++cube) {
        SCOPED_TRACE(cube);
        const int before = angle(cube);
        const float pose = cubes[cube]->localEulerAngles().x;
        std::vector<int> seen;
        for (int i = 0; i < 4; ++i) {
            turn(cube);
            seen.push_back(angle(cube));
        }
        EXPECT_EQ(angle(cube), before);
        EXPECT_NEAR(std::fmod(cubes[cube]->localEulerAngles().x - pose + 360.0f, 360.0f), 0.0f, 0.05f);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), 0), 1);  // home once on the way, the only wrap
    }
}

TEST_F(SafePuzzleTest, ATapOnATurningCubeIsIgnored) {
    EXPECT_FALSE(safe->RotatePuzzlePart(cubes[3]));
    sounds();
    wait(0.1);
    // Cube 3 needs one turn: a second tap while it turns would have opened nothing anyway, but must not count.
    EXPECT_FALSE(safe->RotatePuzzlePart(cubes[3]));
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(angle(3), 0);
    wait(0.4);
    EXPECT_FALSE(safe->RotatePuzzlePart(cubes[3]));
    EXPECT_EQ(angle(3), 90);
}

TEST_F(SafePuzzleTest, AnObjectThatIsNoCubeTurnsNothing) {
    EXPECT_FALSE(safe->RotatePuzzlePart(node("Poster")));
    EXPECT_FALSE(safe->RotatePuzzlePart(nullptr));
    EXPECT_TRUE(sounds().empty());
}

}  // namespace
}  // namespace bl
