// A running engine on a 1280×720 test screen with the main camera at z = -20 looking along +z
// (orthographic size 5: one world unit is 72 pixels, the world origin is the screen centre), and
// helpers that press, move and release fingers through the platform's queue.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/TestScreenPlatform.h"
#include "engine/Engine.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace bl {

class InputFixture : public ::testing::Test {
protected:
    static constexpr float frameTime = 1.0f / 60.0f;

    InputFixture() {
        Node* cameraNode = scene().createNode("MainCamera");
        cameraNode->setPosition({0.0f, 0.0f, -20.0f});
        cameraNode->addComponent<Camera>()->orthographicSize = 5.0f;
    }

    Scene& scene() { return engine.scene(); }
    InputSystem& input() { return engine.input(); }

    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine.step(frameTime);
    }
    void wait(float seconds) { frame(static_cast<int>(seconds / frameTime + 0.5f)); }

    // The pixel a world point shows at.
    glm::vec2 pixelOf(const glm::vec3& world) { return glm::vec2(Camera::main()->worldToScreenPoint(world)); }

    // Press, hold for one frame, release where it went down.
    void tap(glm::vec2 pixel, int finger = 0) {
        input().pointerDown(finger, pixel);
        frame();
        input().pointerUp(finger, pixel);
        frame();
    }
    // A finger that goes down at from, moves to `to` over `seconds` and lifts there.
    void drag(glm::vec2 from, glm::vec2 to, float seconds, int finger = 0) {
        input().pointerDown(finger, from);
        frame();
        const int steps = std::max(1, static_cast<int>(seconds / frameTime + 0.5f));
        for (int i = 1; i <= steps; ++i) {
            input().pointerMove(finger, from + (to - from) * (static_cast<float>(i) / steps));
            frame();
        }
        input().pointerUp(finger, to);
        frame();
    }

    // A node at a world position with a collider of the given size.
    Node* box(const std::string& name, const glm::vec3& position, const glm::vec3& size = glm::vec3(1.0f),
              Node* parent = nullptr) {
        Node* node = scene().createNode(name, parent);
        node->setPosition(position);
        node->addComponent<BoxCollider>(glm::vec3(0.0f), size);
        return node;
    }

    TestScreenPlatform platform;
    Engine engine{platform};
};

}  // namespace bl
