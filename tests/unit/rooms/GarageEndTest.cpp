// The end of the game in the Garage runs on a chain of timers counted from the car's waking: the bonnet
// shuts at 0.5 s, the doors at 0.7 s, the game is in EndGame at 1 s, the car is sent out at 1.7 s and the
// backdrop opens onto the sunrise at 5.9 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/GameModules.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "game/rooms/BackgroundController.h"
#include "game/rooms/scripts/GarageRoomLogic.h"
#include "platform/headless/HeadlessRunner.h"
#include "support/MemoryRecordStore.h"

namespace bl {
namespace {

EngineOptions realAssets() {
    EngineOptions o;
    o.assetsRoot = std::string(BL_TESTS_DIR) + "/../assets";
    return o;
}

class GarageEndTest : public ::testing::Test {
protected:
    GarageEndTest() {
        registerGameComponents();
        GameEvent::clearForTesting();
        GameState::clearForTesting();
        GameModel& model = GameModel::Instance();
        model = GameModel();
        model.setStore(std::make_shared<MemoryRecordStore>());
        model.InitByDefault();
        model.SetIsFirstStart(false);
        model.SetCurrentRoom("GarageRoom");
        EXPECT_NE(runner.engine().assets().instantiate("Scene/BackgroundCanvas"), nullptr);
        room = runner.engine().assets().instantiate("Rooms/GarageRoom");
        EXPECT_NE(room, nullptr);
        runner.runFor(0.5);  // the room's start and its backdrop
        script = room->getComponent<GarageRoomLogic>();
        animator = room->getComponent<Animator>();
        // The steering wheel's tap held the room, with the bonnet and both doors open.
        GameState::SetCurrentState(GameStates::RoomState);
        GameState::SetCurrentState(GameStates::Animation);
        for (const char* open : {"CarBonnetState", "DoorLeftState", "DoorRightState"}) animator->SetBool(open, true);
    }

    // Lets time pass up to `seconds` after the waking.
    void until(double seconds) { runner.runFor(seconds - elapsed), elapsed = seconds; }
    std::string backdropState() const {
        const BackgroundController* backgrounds = BackgroundController::Instance();
        const Node* back = backgrounds ? backgrounds->currentBackground.get() : nullptr;
        const Animator* a = back ? back->getComponent<Animator>() : nullptr;
        return a ? std::string(a->currentStateName(0)) : "no backdrop";
    }

    LogCapture quiet;  // the state changes have no listeners here
    HeadlessRunner runner{{}, realAssets()};
    Node* room = nullptr;
    GarageRoomLogic* script = nullptr;
    Animator* animator = nullptr;
    double elapsed = 0.0;
};

TEST_F(GarageEndTest, EachStepComesAtItsMomentAfterTheCarWakes) {
    ASSERT_NE(script, nullptr);
    ASSERT_NE(animator, nullptr);
    ASSERT_EQ(backdropState(), "Closed");
    script->carIsAwake();

    until(0.45);
    EXPECT_TRUE(animator->GetBool("CarBonnetState"));
    until(0.55);
    EXPECT_FALSE(animator->GetBool("CarBonnetState")) << "the bonnet shuts at 0.5 s";
    EXPECT_TRUE(animator->GetBool("DoorLeftState"));
    until(0.75);
    EXPECT_FALSE(animator->GetBool("DoorLeftState")) << "the doors shut at 0.7 s";
    EXPECT_FALSE(animator->GetBool("DoorRightState"));
    EXPECT_EQ(GameState::CurrentState(), GameStates::Animation);
    until(1.05);
    EXPECT_EQ(GameState::CurrentState(), GameStates::EndGame) << "EndGame at 1 s, in place of the hold";
    EXPECT_EQ(GameState::stack().size(), 2u);
    until(1.65);
    EXPECT_FALSE(animator->GetBool("EndAnimationP2"));
    until(1.75);
    EXPECT_TRUE(animator->GetBool("EndAnimationP2")) << "the car is sent out at 1.7 s";
    until(5.85);
    EXPECT_EQ(backdropState(), "Closed");
    until(5.95);
    EXPECT_EQ(backdropState(), "EndGame") << "the backdrop opens at 5.9 s";
}

}  // namespace
}  // namespace bl
