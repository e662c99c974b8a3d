// A headless game screen with the real menu layer and in-game controls from the game's assets, a fresh
// game model (kept in memory) and the state stack in RoomState.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameModules.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "game/ui/GameUIController.h"
#include "game/ui/MainMenuController.h"
#include "platform/headless/HeadlessRunner.h"
#include "support/MemoryRecordStore.h"

namespace bl {

// Where an interface rectangle lies, in world units (x and y; the interface is not turned).
struct WorldBox {
    // The limits start inverted, min at 1e9 and max at -1e9, so the first point merged in sets
    // both. A box that never got a point has a negative size, overlaps nothing, and counts as held
    // by any ordinary box, so check that a node exists before relying on holds().
    glm::vec2 min{1e9f}, max{-1e9f};
    glm::vec2 size() const { return max - min; }
    bool holds(const WorldBox& inner, float slack = 0.005f) const {  // slack: world units
        return inner.min.x >= min.x - slack && inner.min.y >= min.y - slack && inner.max.x <= max.x + slack &&
               inner.max.y <= max.y + slack;
    }
    // The comparisons are strict, so boxes that only share an edge do not overlap: one that ends
    // at x = 2 and one that starts at x = 2 give false.
    bool overlaps(const WorldBox& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

// Two opposite corners are enough because the interface is not turned. A node without a
// RectTransform gives the inverted, empty box.
inline WorldBox worldBoxOf(const Node& n) {
    WorldBox box;
    const auto* rect = n.getComponent<RectTransform>();
    if (!rect) return box;
    const Rect r = rect->rect();
    for (glm::vec2 corner : {r.min, r.max()}) {
        const glm::vec2 p(n.localToWorld() * glm::vec4(corner, 0, 1));
        // Merging through min and max keeps the box in order even if a negative scale swaps the
        // corners in world space.
        box.min = glm::min(box.min, p);
        box.max = glm::max(box.max, p);
    }
    return box;
}

class InterfaceFixture : public ::testing::Test {
protected:
    static HeadlessSettings settings() {
        HeadlessSettings s;
        s.screen = {1920, 1080};
        return s;
    }
    static EngineOptions options() {
        EngineOptions o;
        o.assetsRoot = BL_ASSETS_DIR;
        return o;
    }

    InterfaceFixture() {
        registerGameComponents();
        // The event bus and the state stack are static and outlive a test. Listeners left by an
        // earlier one, such as those of SettingsPanel::count, refer to members of a fixture that
        // is already gone, so they must go before anything here raises an event.
        GameEvent::clearForTesting();
        GameState::clearForTesting();
        GameModel& model = GameModel::Instance();
        // The model is a singleton, so each test gives it its own memory store first; whatever is
        // saved from here on lands in that store, which the settings tests inspect.
        model.setStore(store);
        model.InitByDefault();
        GameModel::connectWords();
        // This is the bottom entry of the stack. With the menu closed the tests expect a stack
        // size of exactly 1.
        GameState::SetCurrentState(GameStates::RoomState);

        Node* eye = scene().createNode("MainCamera");
        eye->setPosition({0.0f, 0.0f, -200.0f});
        auto* camera = eye->addComponent<Camera>();
        camera->orthographicSize = 5.4f;
        canvas = scene().createNode("Canvas");
        Canvas* c = canvas->addComponent<Canvas>();
        c->referenceResolution = {1920, 1080};
        c->planeDistance = 100.0f;

        controlsNode = engine().assets().instantiate("Interface/InGameControls", scene(), canvas);
        startNode = engine().assets().instantiate("Interface/StartScreen", scene(), canvas);
        menuNode = engine().assets().instantiate("Interface/Menu", scene(), canvas);
        // EXPECT rather than ASSERT, because googletest's fatal assertions cannot be used in a
        // constructor. The set-up therefore goes on after a failed load.
        EXPECT_NE(controlsNode, nullptr);
        EXPECT_NE(menuNode, nullptr);
        EXPECT_NE(startNode, nullptr);
        menu = MainMenuController::Instance();
        // Comes after all three assets are instantiated, since the controller is also wired to the
        // start screen and its text.
        controls = addControls();
        frame();
    }

    // The controls' controller as the game scene sets it up, without the inventory bar.
    GameUIController* addControls() {
        if (!controlsNode) return nullptr;
        auto* ui = controlsNode->addComponent<GameUIController>();
        // Names are looked up in the whole scene and the result is used unchecked, so every name
        // passed here has to exist in the instantiated assets.
        auto rect = [this](const char* path) { return find(path)->getComponent<RectTransform>(); };
        ui->MenuButton = rect("MenuButton");
        ui->HintButton = rect("HintButton");
        ui->BackButton = rect("BackButton");
        ui->ArrowLeftButton = rect("ArrowLeftButton");
        ui->ArrowRightButton = rect("ArrowRightButton");
        ui->RoomNameComponent = rect("RoomNameComponent");
        ui->RoomNameText = find("RoomNameText")->getComponent<Text>();
        ui->HintLightTutorial = find("HintLightTutorial")->getComponent<Image>();
        ui->StartScreen = startNode->getComponent<RectTransform>();
        ui->StartScreenText = find("StartScreenText")->getComponent<Text>();
        return ui;
    }

    Engine& engine() { return runner.engine(); }
    Scene& scene() { return runner.scene(); }
    Node* find(const std::string& name) { return scene().find(name); }
    RectTransform* panel(const std::string& field) { return menu->panelNamed(field); }
    // A missing node counts as not shown, so EXPECT_FALSE(shown(...)) also passes for a misspelled
    // name.
    bool shown(const std::string& name) {
        Node* n = find(name);
        return n && n->activeInHierarchy();
    }
    // An empty stack gives "none", so a test can compare the result without handling null.
    std::string top() {
        RectTransform* t = menu->topPanel();
        return t ? t->node()->name() : "none";
    }
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) runner.step();
    }
    // Tests that check a delay wait to either side of it rather than exactly to it: for 0.2 s,
    // first 0.15 and then another 0.1.
    void wait(double seconds) { runner.runFor(seconds); }

    // Members are built in this order and destroyed in reverse, so the capture is in place before
    // the runner starts the engine and remains until the runner is gone.
    LogCapture log;  // the bus warns about events nobody listens to here
    std::shared_ptr<MemoryRecordStore> store = std::make_shared<MemoryRecordStore>();
    HeadlessRunner runner{settings(), options()};
    // Plain pointers into the runner's scene, filled by the constructor body; they own nothing.
    Node* canvas = nullptr;
    Node* controlsNode = nullptr;
    Node* menuNode = nullptr;
    Node* startNode = nullptr;
    MainMenuController* menu = nullptr;
    GameUIController* controls = nullptr;
};

}  // namespace bl
