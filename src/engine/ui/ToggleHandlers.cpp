// A toggle's change-handler list.
#include "engine/ui/ToggleHandlers.h"

#include "engine/core/SafeCall.h"

namespace bl {

Event<bool>& ToggleHandlers::listeners() {
    if (!listeners_) listeners_ = std::make_unique<Event<bool>>();
    return *listeners_;
}

void ToggleHandlers::invoke(bool value) const {
    // A snapshot of the bindings: a handler may swap the list it is called from (the listeners'
    // event snapshots itself).
    const BindingList bindingsNow = bindings;
    bindingsNow.invoke(EventValue(value));
    if (listeners_) safeCall("Toggle.onValueChanged", [&] { listeners_->invoke(value); });
}

}  // namespace bl
