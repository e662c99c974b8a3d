// A headless game with the camera, the room rig and the backdrop canvas of the game scene, the test
// rooms' assets (tests/fixtures/rooms/assets), a fresh game model past its first start and the state
// stack in RoomState.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/GameModules.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "game/rooms/BackgroundController.h"
#include "game/rooms/RoomViewController.h"
#include "game/rooms/testing/TestRoomLogic.h"
#include "platform/headless/HeadlessRunner.h"
#include "support/FreshGame.h"
#include "support/MemoryRecordStore.h"

namespace bl {

class RoomViewFixture : public ::testing::Test {
protected:
    static HeadlessSettings screen() {
        HeadlessSettings settings;
        settings.screen = {1920, 1080};
        return settings;
    }
    static EngineOptions options() {
        EngineOptions o;
        o.assetsRoot = std::string(BL_TESTS_DIR) + "/fixtures/rooms/assets";
        return o;
    }

    RoomViewFixture() {
        registerGameComponents();
        registerTestRoomComponents();
        freshGameInMemory();  // a fresh model, with the start screen up
        GameState::SetCurrentState(GameStates::RoomState);
        for (const char* part : {"Scene/MainCamera", "Scene/RoomView", "Scene/BackgroundCanvas"})
            EXPECT_NE(engine().assets().instantiate(part), nullptr) << part;
        view = RoomViewController::Instance();
        backgrounds = BackgroundController::Instance();
        frame();
    }

    // Enters a test room at once, as start-up does behind the start screen.
    void enterAtOnce(const std::string& room = "WorkshopRoom",
                     ROOM_ROTATE_POSITIONS position = ROOM_ROTATE_POSITIONS::FRONT) {
        showStartScreen();
        view->ChangeRoom(room, position);
        GameModel::Instance().SetIsFirstStart(false);
        frame();  // the room's start step
    }
    // The start screen comes back, as after a restart (keeping the current room).
    static void showStartScreen() {
        GameModel& model = GameModel::Instance();
        const std::string room = model.CurrentRoom();
        model.ResetGameProgress();
        model.SetCurrentRoom(room);
    }

    Node* room() const { return view->GetRoom(); }
    Node* object(const std::string& name) const { return engine().scene().find(name); }
    TestRoomLogic* script() const { return room() ? room()->getComponent<TestRoomLogic>() : nullptr; }
    float turnAngle() const { return view->RotationContainer->localEulerAngles().y; }
    size_t stackSize() const { return GameState::stack().size(); }

    Engine& engine() const { return runner.engine(); }
    TweenSystem& tweens() const { return engine().tweens(); }
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) runner.step();
    }
    void wait(double seconds) { runner.runFor(seconds); }

    mutable HeadlessRunner runner{screen(), options()};
    RoomViewController* view = nullptr;
    BackgroundController* backgrounds = nullptr;
};

}  // namespace bl
