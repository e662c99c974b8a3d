// The porch's lift mechanism as its room asset builds it: the handles rest in a solution (99, the arrow in
// the green band), so a repaired lift shows a working gauge on re-entry, and from the reset a person reaches
// 99 in a few turns.
#include <cmath>
#include <functional>
#include <vector>

#include "PorchPuzzleFixture.h"
#include "game/puzzles/PLiftSettingsPuzzleLogic.h"
#include "game/puzzles/PLiftSettingsPuzzlePart.h"

namespace bl {
namespace {

using Logic = PLiftSettingsPuzzleLogic;

class PorchLiftMechanismTest : public PorchPuzzleFixture {
protected:
    PorchLiftMechanismTest() {
        room = engine().assets().instantiate("Rooms/PorchBarRoom", scene().createNode("Rig"));
        Node* mechanism = room ? room->findDescendant("w_B__LiftMechanism") : nullptr;
        logic = mechanism ? mechanism->getComponent<Logic>() : nullptr;
    }
    static float zAngle(const Node* node) {
        const float z = node->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }

    Node* room = nullptr;
    Logic* logic = nullptr;
};

TEST_F(PorchLiftMechanismTest, TheHandlesRestInASolution) {
    ASSERT_NE(logic, nullptr);
    ASSERT_EQ(logic->settingsHandles.size(), 4u);
    EXPECT_EQ(logic->ComputeValue(), Logic::solvedValue);
    for (const Handle<PLiftSettingsPuzzlePart>& handle : logic->settingsHandles) {
        ASSERT_TRUE(handle);
        EXPECT_NEAR(zAngle(handle->node()), Logic::handleRotationAngle[static_cast<size_t>(handle->curentRotation)],
                    0.01f)
            << handle->node()->name();
    }
    const int green = Logic::BandOf(Logic::solvedValue);
    EXPECT_EQ(logic->settingsArrow->curentRotation, green);
    EXPECT_NEAR(zAngle(logic->settingsArrow->node()), Logic::arrowRotationAngle[static_cast<size_t>(green)], 0.01f);
}

TEST_F(PorchLiftMechanismTest, FromTheResetTheOnlySolutionTakesSevenTurns) {
    ASSERT_NE(logic, nullptr);
    logic->ResetPuzzle();
    EXPECT_LE(logic->ComputeValue(), Logic::thresholdValue[0]);  // the reset's gauge tells the truth
    // Every combination of positions; a handle at position p took p turns from the reset.
    std::vector<std::vector<int>> solutions;
    std::vector<int> positions(logic->settingsHandles.size(), 0);
    std::function<void(size_t)> tryFrom = [&](size_t i) {
        if (i == positions.size()) {
            for (size_t h = 0; h < positions.size(); ++h) logic->settingsHandles[h]->curentRotation = positions[h];
            if (logic->ComputeValue() == Logic::solvedValue) solutions.push_back(positions);
            return;
        }
        for (int p = 0; p < 4; ++p) {
            positions[i] = p;
            tryFrom(i + 1);
        }
    };
    tryFrom(0);
    ASSERT_EQ(solutions.size(), 1u);
    int turns = 0;
    for (int p : solutions[0]) turns += p;
    EXPECT_EQ(turns, 7);
}

}  // namespace
}  // namespace bl
