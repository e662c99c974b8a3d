// A running engine on a 1280×720 screen with the game's camera depths, the interface canvas holding the
// real message layer (assets/Interface/Messages.json) and the real board template, and room objects to
// talk about. One canvas unit is 0.01 world units here, so the canvas is 19.2 × 10.8 world units.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/GameModules.h"
#include "game/ui/messages/MessageConsroller.h"
#include "game/ui/messages/MessageText.h"
#include "support/TestScreenPlatform.h"

namespace bl {

class MessageTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.05f;

    MessageTest() {
        registerGameComponents();
        Node* eye = scene().createNode("MainCamera");
        eye->setPosition({0.0f, 0.0f, -200.0f});
        eye->addComponent<Camera>()->orthographicSize = 5.4f;
        Node* canvasNode = scene().createNode("Canvas");
        auto* canvas = canvasNode->addComponent<Canvas>();
        canvas->referenceResolution = {1920.0f, 1080.0f};
        canvas->matchWidthOrHeight = 0.5f;
        canvas->planeDistance = 100.0f;
        engine.ui().layout(scene());
        layer = engine.assets().instantiate("Interface/Messages", scene(), canvasNode);
        messages = layer ? layer->getComponent<MessageConsroller>() : nullptr;
        engine.step(0.0f);
    }

    Scene& scene() { return engine.scene(); }
    void run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-6; t += kStep) engine.step(kStep);
    }
    Node* roomObject(const std::string& name, glm::vec3 position) {
        Node* object = scene().createNode(name);
        object->setPosition(position);
        return object;
    }
    // The board shown for key, or nullptr.
    MessageText* board(std::string_view key) {
        for (const Handle<MessageText>& b : messages->messageArray())
            if (b && b->node()->name() == key) return b.get();
        return nullptr;
    }
    static RectTransform& rectOf(const MessageText& b) { return *b.node()->getComponent<RectTransform>(); }
    static RectTransform& labelRectOf(const MessageText& b) { return *b.CurrentText()->getComponent<RectTransform>(); }

    TestScreenPlatform screen;
    Engine engine{screen, EngineOptions{BL_ASSETS_DIR}};
    Node* layer = nullptr;
    MessageConsroller* messages = nullptr;
};

}  // namespace bl
