// A running engine on a 1280×720 test screen with a main camera and one interface canvas, plus helpers
// to build rectangles and find the pixel at their centre.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "support/TestScreenPlatform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace bl {

using TestScreen = TestScreenPlatform;

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        Node* eye = scene().createNode("MainCamera");
        eye->setPosition({0.0f, 0.0f, -10.0f});
        camera = eye->addComponent<Camera>();
        camera->orthographicSize = 5.4f;
        canvasNode = scene().createNode("Canvas");
        canvas = canvasNode->addComponent<Canvas>();
        layout();
    }

    Scene& scene() { return engine.scene(); }
    UiSystem& ui() { return engine.ui(); }
    void layout() { ui().layout(scene()); }

    // A rectangle of the given size at the given anchored position, centre-anchored by default.
    RectTransform* rect(const std::string& name, Node* parent, glm::vec2 size, glm::vec2 position = {0, 0}) {
        Node* n = parent->createChild(name);
        auto* r = n->addComponent<RectTransform>();
        r->setSizeDelta(size);
        r->setAnchoredPosition(position);
        return r;
    }
    glm::vec2 pixelAt(const Node& node) {
        return glm::vec2(camera->worldToScreenPoint(node.getComponent<RectTransform>()->worldCenter()));
    }
    Node* hitAt(glm::vec2 pixel) { return ui().raycast(scene(), pixel); }
    void tap(glm::vec2 pixel, int finger = 1) {
        ui().onPointerDown(finger, hitAt(pixel), pixel);
        ui().onPointerUp(finger, hitAt(pixel), pixel);
    }

    TestScreen screen;
    Engine engine{screen};
    Camera* camera = nullptr;
    Node* canvasNode = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace bl
