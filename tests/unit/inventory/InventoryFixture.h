// A headless game on a 1920×1080 screen with the real inventory bar and close-up view from the game's
// assets, a main camera where the game has it, the state stack in RoomState and a fresh game model.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/GameModules.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "game/inventory/InventoryController.h"
#include "game/inventory/ShadeController.h"
#include "game/rooms/RoomProperties.h"
#include "platform/headless/HeadlessRunner.h"
#include "support/MemoryRecordStore.h"

namespace bl {

class InventoryFixture : public ::testing::Test {
protected:
    static constexpr const char* ROOM = "WorkshopRoom";

    static HeadlessSettings screen() {
        HeadlessSettings settings;
        settings.screen = {1920, 1080};
        return settings;
    }
    static EngineOptions options() {
        EngineOptions o;
        o.assetsRoot = std::string(BL_TESTS_DIR) + "/../assets";
        return o;
    }

    InventoryFixture() {
        registerGameComponents();
        GameEvent::clearForTesting();
        GameState::clearForTesting();
        GameModel& model = GameModel::Instance();
        model = GameModel();  // a new process's model: the start screen is up
        store = std::make_shared<MemoryRecordStore>();
        model.setStore(store);
        model.InitByDefault();
        model.SetCurrentRoom(ROOM);
        GameState::SetCurrentState(GameStates::RoomState);

        Node* eye = scene().createNode("MainCamera");
        eye->setPosition({0.0f, 0.0f, -200.0f});
        eye->addComponent<Camera>()->orthographicSize = 5.0f;
        canvas = scene().createNode("Canvas");
        canvas->addComponent<Canvas>()->matchWidthOrHeight = 0.5f;
        room = scene().createNode(ROOM);
    }

    void leaveStartScreen() { GameModel::Instance().SetIsFirstStart(false); }

    // The inventory bar and the close-up overlay; their start steps run in the next frame.
    void buildInterface() {
        assets().instantiate("Interface/Inventory", canvas);
        assets().instantiate("Interface/CloseUp", canvas);
        engine().ui().layout(scene());
        inventory = InventoryController::Instance();
        shade = ShadeController::Instance();
        ASSERT_NE(inventory, nullptr);
        ASSERT_NE(shade, nullptr);
        frame();
    }

    // A room object the way the room base leaves it: tagged "Item", with its short name parsed.
    Node* roomItem(const std::string& item, glm::vec3 position = {1.0f, 0.5f, 0.0f}) {
        Node* n = assets().instantiate("Items/" + item, room);
        EXPECT_NE(n, nullptr) << item;
        n->setName("i_C__" + item);
        n->setPosition(position);
        n->addComponent<RoomProperties>()->parseNameProperties(n->name());
        return n;
    }

    std::vector<std::string> slotNames() const {
        std::vector<std::string> names;
        for (const auto& slot : inventory->items()) names.push_back(slot->node()->name());
        return names;
    }
    glm::vec2 anchoredOf(const ItemButton& slot) const {
        return slot.node()->getComponent<RectTransform>()->anchoredPosition();
    }

    Engine& engine() { return runner.engine(); }
    Scene& scene() { return runner.scene(); }
    AssetStore& assets() { return engine().assets(); }
    TweenSystem& tweens() { return engine().tweens(); }
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) runner.step();
    }
    void wait(double seconds) { runner.runFor(seconds); }

    HeadlessRunner runner{screen(), options()};
    std::shared_ptr<MemoryRecordStore> store;
    Node* canvas = nullptr;
    Node* room = nullptr;
    InventoryController* inventory = nullptr;
    ShadeController* shade = nullptr;
};

}  // namespace bl
