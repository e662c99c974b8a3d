// What a toggle calls when its value changes: the asset's "onValueChanged" bindings and the listeners
// added at run time, as one list the game can swap out whole (an empty list sets a value silently).
// Moving keeps everything; a copy (an instantiated toggle) keeps the bindings but no listeners.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Binding.h"

namespace bl {

class ToggleHandlers {
public:
    ToggleHandlers() = default;
    ToggleHandlers(const ToggleHandlers& other) : bindings(other.bindings) {}
    ToggleHandlers(ToggleHandlers&&) noexcept = default;
    ToggleHandlers& operator=(const ToggleHandlers&) = delete;  // would drop listeners unseen: move instead
    ToggleHandlers& operator=(ToggleHandlers&&) noexcept = default;

    BindingList bindings;
    // Run-time listeners, given the new value.
    Event<bool>& listeners();

    // Bindings first (the event's value is the new value), then listeners; failures are logged.
    void invoke(bool value) const;

private:
    std::unique_ptr<Event<bool>> listeners_;  // held apart so that a move carries the listeners along
};

}  // namespace bl
