/*
 * Turns an event binding from an asset into a method call by looking its names up at run time. The
 * registry is one list shared by the whole program; a method must be added to it before a binding
 * that names it is invoked, or the call is dropped with a warning.
 */
#include "engine/scene/Binding.h"

#include "engine/core/Log.h"
#include "engine/core/SafeCall.h"
#include "engine/scene/ReferenceMap.h"

namespace bl {

MethodRegistry& MethodRegistry::instance() {
    static MethodRegistry registry;
    return registry;
}

void MethodRegistry::add(std::string component, std::string method, Method call) {
    // Registering the same pair again replaces the call instead of adding a second entry.
    for (auto& e : entries_)
        if (e.component == component && e.method == method) {
            e.call = std::move(call);
            return;
        }
    entries_.push_back({std::move(component), std::move(method), std::move(call)});
}

// The result points into entries_, so it is valid only until an add() makes the vector grow.
const MethodRegistry::Method* MethodRegistry::find(std::string_view component, std::string_view method) const {
    for (auto& e : entries_)
        if (e.component == component && e.method == method) return &e.call;
    return nullptr;
}

void Binding::invoke(const EventValue& eventValue) const {
    Node* node = target.get();
    if (!node) return;  // the target is gone: nothing to call
    Component* found = nullptr;
    for (auto& c : node->components())
        if (c->typeName() == component) found = c.get();
    const MethodRegistry::Method* call = MethodRegistry::instance().find(component, method);
    if (!found || !call) {
        Log::warning("Binding " + component + "." + method + " on " + node->path() + " has no target");
        return;
    }
    EventValue value = eventValue;
    // An int 3 set in the asset replaces an event's true; with no fixed argument the event's value
    // stays.
    std::visit(
        [&value](const auto& fixed) {
            using T = std::decay_t<decltype(fixed)>;
            if constexpr (!std::is_same_v<T, std::monostate>) value = fixed;
        },
        argument);
    safeCall(component + "." + method, [&] { (*call)(*found, value); });
}

void Binding::remap(const ReferenceMap& map) { map.remap(target); }

}  // namespace bl
