// The question dialog's close event: the scene's bindings first, then listeners added at run time.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Binding.h"

namespace bl {

struct QuestionWindowEvent {
    BindingList bindings;
    Event<> listeners;

    bool hasListeners() const { return !bindings.bindings.empty() || !listeners.empty(); }
    void invoke() const {
        bindings.invoke();
        listeners.invoke();
    }
};

}  // namespace bl
