// An event binding made in an asset: "on click, call method M of component C on object T with argument A".
// C++ has no reflection, so each component type lists its bindable methods in the MethodRegistry.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"

namespace bl {

class ReferenceMap;
struct Finger;

// A fixed argument written in the asset, or none (then the event's own value is passed, if any).
using BindingArgument = std::variant<std::monostate, bool, int, float, std::string>;
// The value an event carries when it fires (a toggle's state, a swipe direction, a finger).
using EventValue = std::variant<std::monostate, bool, int, float, std::string, glm::vec2, const Finger*>;

struct Binding {
    Handle<Node> target;
    std::string component;  // type name
    std::string method;
    BindingArgument argument;

    // Calls the method; the fixed argument wins over the event's value. Logs once per failure.
    void invoke(const EventValue& eventValue = {}) const;
    void remap(const ReferenceMap& map);
};

// A list of bindings, invoked in order.
struct BindingList {
    std::vector<Binding> bindings;
    void invoke(const EventValue& eventValue = {}) const {
        for (const auto& b : bindings) b.invoke(eventValue);
    }
    void remap(const ReferenceMap& map) {
        for (auto& b : bindings) b.remap(map);
    }
};

class Component;

class MethodRegistry {
public:
    // The method receives the component and the argument (fixed, or else the event's value).
    using Method = std::function<void(Component&, const EventValue&)>;
    static MethodRegistry& instance();
    void add(std::string component, std::string method, Method call);
    const Method* find(std::string_view component, std::string_view method) const;

private:
    struct Entry {
        std::string component, method;
        Method call;
    };
    std::vector<Entry> entries_;
};

}  // namespace bl
