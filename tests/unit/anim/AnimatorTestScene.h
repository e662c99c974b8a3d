// A small room for animator tests: "Room" with "Door/Hinge" and a tinted "Lamp", an animator and an
// event log on the room, stepped frame by frame the way the engine steps them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/AnimatableProperties.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerParser.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Scene.h"

namespace bl::testing {

// A component with an animatable colour and visibility, standing in for a renderer.
class Tint : public Cloneable<Tint> {
public:
    std::string_view typeName() const override { return "Tint"; }
    glm::vec4 color{1.0f};
    bool visible = true;
};

// Receives clip events on the animator's node and writes them down; onEvent may act inside the call.
class EventLog : public Cloneable<EventLog, Behaviour> {
public:
    std::string_view typeName() const override { return "EventLog"; }
    std::vector<std::string> heard;
    std::function<void(const std::string&)> onEvent;

    void note(std::string entry) {
        heard.push_back(entry);
        if (onEvent) onEvent(entry);
    }
};

inline void registerTestTypes() {
    AnimatableProperties::add<Tint, glm::vec4>("Tint", "color", [](Tint& t, const glm::vec4& c) { t.color = c; });
    AnimatableProperties::add<Tint, bool>("Tint", "visible", [](Tint& t, bool v) { t.visible = v; });
    MethodRegistry::instance().add("EventLog", "OnAnimationComplete", [](Component& c, const EventValue& v) {
        static_cast<EventLog&>(c).note(std::get<std::string>(v));
    });
    MethodRegistry::instance().add("EventLog", "PlaySound", [](Component& c, const EventValue& v) {
        static_cast<EventLog&>(c).note("sound " + std::to_string(std::get<int>(v)));
    });
}

inline std::shared_ptr<const AnimatorController> controllerFrom(std::string_view json) {
    std::string error;
    auto controller = parseAnimatorController(json, error);
    EXPECT_TRUE(controller) << error;
    return controller;
}

// Frames of a quarter second: exact in binary, so key and event times land on frames.
constexpr float kFrame = 0.25f;

class AnimatorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerTestTypes(); }

    AnimatorTest() {
        room = scene.createNode("Room");
        hinge = scene.createNode("Door", room)->createChild("Hinge");
        lamp = scene.createNode("Lamp", room);
        tint = lamp->addComponent<Tint>();
        events = room->addComponent<EventLog>();
    }

    Animator* animate(std::string_view controllerJson, Node* on = nullptr) {
        return (on ? on : room)->addComponent<Animator>(controllerFrom(controllerJson));
    }
    void frames(int count, float deltaTime = kFrame) {
        for (int i = 0; i < count; ++i) {
            scene.runStarts();
            scene.runUpdates(deltaTime);
            system.update(deltaTime);
            scene.flushDestroyed();
        }
    }

    LogCapture log;
    Scene scene;
    AnimatorSystem system;
    Node* room = nullptr;
    Node* hinge = nullptr;
    Node* lamp = nullptr;
    Tint* tint = nullptr;
    EventLog* events = nullptr;
};

}  // namespace bl::testing
