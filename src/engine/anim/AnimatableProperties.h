// The component properties that clips may animate ("Shape.color"): each module registers its own,
// since C++ cannot find a component's fields by name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace bl {

struct AnimatableProperty {
    std::string component;  // the component's type name
    std::string property;
    int size = 1;       // numbers per key: 1 (bool, float) to 4 (vec4)
    bool step = false;  // bools jump from key to key, never blend
    std::function<void(Component&, const glm::vec4&)> set;
};

class AnimatableProperties {
public:
    // Value is bool, float, glm::vec2, glm::vec3 or glm::vec4; set is called as set(T&, Value).
    // Example: add<Shape, glm::vec4>("Shape", "color", [](Shape& s, const glm::vec4& c) { s.setColor(c); });
    template <class T, class Value, class Setter>
    static void add(std::string component, std::string property, Setter set) {
        AnimatableProperty entry;
        entry.component = std::move(component);
        entry.property = std::move(property);
        entry.size = sizeOf<Value>();
        entry.step = std::is_same_v<Value, bool>;
        entry.set = [set = std::move(set)](Component& target, const glm::vec4& value) {
            if (auto* typed = dynamic_cast<T*>(&target)) set(*typed, convert<Value>(value));
        };
        addEntry(std::move(entry));
    }

    static std::shared_ptr<const AnimatableProperty> find(std::string_view component, std::string_view property);
    // "Shape.color", … for messages that list what exists.
    static std::vector<std::string> names();

private:
    static void addEntry(AnimatableProperty entry);

    template <class Value>
    static constexpr int sizeOf() {
        static_assert(std::is_same_v<Value, bool> || std::is_same_v<Value, float> || std::is_same_v<Value, glm::vec2> ||
                          std::is_same_v<Value, glm::vec3> || std::is_same_v<Value, glm::vec4>,
                      "animatable values are bool, float, vec2, vec3 or vec4");
        if constexpr (std::is_same_v<Value, bool> || std::is_same_v<Value, float>)
            return 1;
        else
            return Value::length();
    }
    template <class Value>
    static Value convert(const glm::vec4& value) {
        if constexpr (std::is_same_v<Value, bool>)
            return value.x >= 0.5f;
        else if constexpr (std::is_same_v<Value, float>)
            return value.x;
        else
            return Value(value);
    }
};

}  // namespace bl
