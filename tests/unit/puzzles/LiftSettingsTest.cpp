// The lift settings: handles add or multiply in their order, the gauge arrow shows the value's band,
// and only 99 (the green band) reports the lift repaired.
#include <cmath>
#include <utility>
#include <vector>

#include "PorchPuzzleFixture.h"
#include "engine/tween/TweenSystem.h"
#include "game/puzzles/PLiftSettingsPuzzleLogic.h"
#include "game/puzzles/PLiftSettingsPuzzlePart.h"

namespace bl {
namespace {

using Logic = PLiftSettingsPuzzleLogic;

// A handle as the asset writes it: its type (3 multiplies) and weight.
struct HandleSetup {
    int type;
    int weight;
};
// Any handle not marked as multiplying is used here as an adding one.
constexpr int ADD = 0;
constexpr int MUL = PLiftSettingsPuzzlePart::MULTIPLYING;

// Builds a mechanism from a list of handles, turns them and compares the value, the arrow and the
// answer. The value starts at 0 and is worked out in list order. A handle counts its steps as its
// rotation plus one, so an unturned handle counts once: an adding handle adds its weight times its
// steps, and a multiplying one multiplies what has been gathered so far by its steps. The order of
// the list therefore matters as much as the turns.
class LiftSettingsTest : public PorchPuzzleFixture {
protected:
    // Can be called several times in one test: each call makes a new panel and points logic at it,
    // so the helpers work on the newest mechanism.
    void build(const std::vector<HandleSetup>& setups) {
        Node* panel = scene().createNode("Mechanism");
        logic = panel->addComponent<Logic>();
        for (size_t i = 0; i < setups.size(); ++i) {
            Node* handle = shapeNode("Handle" + std::to_string(i), panel);
            PLiftSettingsPuzzlePart* part = handle->addComponent<PLiftSettingsPuzzlePart>();
            part->handleType = setups[i].type;
            part->index = setups[i].weight;
            logic->settingsHandles.push_back(part);
        }
        logic->settingsArrow = shapeNode("Arrow", panel)->addComponent<PLiftSettingsPuzzlePart>();
        // Puts the handles and the arrow at their starting angles, once all of them are known to
        // the logic.
        logic->ResetPuzzle();
    }
    Node* handle(size_t i) const { return logic->settingsHandles[i]->node(); }
    // Turns handle i `times` times, waiting for each turn to end; the result of the last turn.
    bool turn(size_t i, int times) {
        bool solved = false;
        for (int t = 0; t < times; ++t) {
            solved = logic->RotateHandle(handle(i));
            // Waits a little longer than a turn takes, because a tap on a turning handle is
            // ignored.
            wait(Logic::turnTime + 0.05);
        }
        return solved;
    }
    static float zAngle(const Node* node) {
        const float z = node->localEulerAngles().z;
        // Brings angles above 180° to their negative form, so that 300° compares as -60°.
        return z > 180.0f ? z - 360.0f : z;
    }

    Logic* logic = nullptr;
};

TEST(LiftSettingsBands, EachValueFallsIntoItsBand) {
    // The pairs sit on both sides of the band borders. Bands 4 and 5 hold a single value each, 99
    // and 100, so being off by one in either direction leaves the green band.
    const std::pair<int, int> cases[] = {{0, 0},  {14, 0}, {15, 1},  {35, 1},  {36, 2},  {65, 2},  {66, 3},
                                         {98, 3}, {99, 4}, {100, 5}, {101, 6}, {150, 6}, {151, 6}, {1000, 6}};
    for (auto [value, band] : cases) EXPECT_EQ(Logic::BandOf(value), band) << value;
}

struct ValueCase {
    const char* what;
    std::vector<HandleSetup> handles;
    std::vector<int> turns;  // per handle
    int value;
    float arrowAngle;
    bool solved;
};

TEST_F(LiftSettingsTest, TheHandlesMakeTheValueAndTheArrowShowsItsBand) {
    // In the first case 5 × 3 = 15 is multiplied by 4 and gives 60. In the second, 7 × 1 × 1 = 7
    // and the last handle adds 14 × 4 = 56, which gives 63. For 99 it is 24 × 4 = 96 plus 1 × 3. A
    // multiplier in first place has only 0 to work on, so 9 × 2 = 18 remains.
    const ValueCase cases[] = {
        {"an adding handle then a multiplying one", {{ADD, 5}, {MUL, 0}}, {2, 3}, 60, -22, false},
        {"a handle after the multiplier adds its own steps",
         {{ADD, 7}, {MUL, 0}, {ADD, 14}},
         {0, 0, 3},
         63,
         -22,
         false},
        {"98", {{ADD, 24}, {MUL, 0}, {ADD, 1}}, {0, 3, 1}, 98, 0, false},
        {"99 is the green band", {{ADD, 24}, {MUL, 0}, {ADD, 1}}, {0, 3, 2}, 99, 22, true},
        {"100", {{ADD, 24}, {MUL, 0}, {ADD, 1}}, {0, 3, 3}, 100, 42, false},
        {"a multiplying handle first multiplies nothing", {{MUL, 0}, {ADD, 9}}, {3, 1}, 18, -42, false},
        {"above 150", {{ADD, 50}, {MUL, 0}}, {3, 3}, 800, 55, false},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.what);
        build(c.handles);
        bool solved = false;
        for (size_t i = 0; i < c.turns.size(); ++i)
            if (c.turns[i] > 0) solved = turn(i, c.turns[i]);
        EXPECT_EQ(logic->currentValue, c.value);
        EXPECT_EQ(solved, c.solved);
        EXPECT_NEAR(zAngle(logic->settingsArrow->node()), c.arrowAngle, 0.01f);
    }
}

TEST_F(LiftSettingsTest, AHandleGoesRoundItsFourPositions) {
    build({{ADD, 1}});
    // A handle rests at -60°, so the list starts with the first turn; the fourth turn returns to
    // rest and the fifth begins the round again.
    const float angles[] = {-22, 22, 60, -60, -22};
    for (float angle : angles) {
        turn(0, 1);
        EXPECT_NEAR(zAngle(handle(0)), angle, 0.01f);
    }
    EXPECT_EQ(logic->settingsHandles[0]->curentRotation, 1);
}

TEST_F(LiftSettingsTest, ATapDuringATurnIsIgnored) {
    build({{ADD, 1}});
    logic->RotateHandle(handle(0));
    EXPECT_FALSE(logic->RotateHandle(handle(0)));
    // The rotation is counted at the tap and not when the turn ends, so it is already 1 here, and
    // the ignored tap must not make it 2.
    EXPECT_EQ(logic->settingsHandles[0]->curentRotation, 1);
    wait(Logic::turnTime + 0.05);
    logic->RotateHandle(handle(0));
    EXPECT_EQ(logic->settingsHandles[0]->curentRotation, 2);
}

TEST_F(LiftSettingsTest, AResetPutsEverythingBackAtOnce) {
    build({{ADD, 3}, {ADD, 7}, {MUL, 0}, {ADD, 1}});
    turn(1, 2);
    turn(2, 1);
    logic->ResetPuzzle();
    // Checked without a wait after the reset, so the value and the angles must be back in the same
    // call.
    EXPECT_EQ(logic->currentValue, Logic::resetValue);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(logic->settingsHandles[i]->curentRotation, 0);
        EXPECT_NEAR(zAngle(handle(i)), -60, 0.01f);
    }
    EXPECT_NEAR(zAngle(logic->settingsArrow->node()), -55, 0.01f);
}

TEST_F(LiftSettingsTest, ATurnSoundsAndTheGreenBandPowersUp) {
    // One turn makes 2 × 98 = 196, far above the green band, so only the click may sound.
    build({{ADD, 98}});
    soundsPlayed();
    logic->RotateHandle(handle(0));  // 2 × 98
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"ClickInGame"});
    build({{ADD, 33}, {MUL, 0}});
    // Lets the turn of the previous mechanism run out before its sounds are thrown away.
    wait(0.5);
    soundsPlayed();
    // The first turn gives 33 × 2 = 66, which is not green, and the second gives 99, so Powerup
    // sounds once, after the second click.
    EXPECT_TRUE(turn(1, 2));  // 33 × 3
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"ClickInGame", "ClickInGame", "Powerup"}));
}

}  // namespace
}  // namespace bl
