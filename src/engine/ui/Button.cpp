// Button clicks.
#include "engine/ui/Button.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SafeCall.h"
#include "engine/ui/CanvasGroup.h"

namespace bl {

// Loads a button's settings and turns a click into calls, the asset's bindings first and the
// clicked listeners second.
void Button::readFields(FieldReader& reader) {
    reader.read("interactable", interactable);
    reader.read("onClick", onClick.bindings);
}

bool Button::isInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::interactableAt(*node());
}

void Button::click() {
    if (!isInteractable()) return;
    // A binding may destroy this button, so the handle is tested before the member is used.
    Handle<Button> self(this);
    onClick.invoke();
    if (self) safeCall("Button.clicked", [&] { clicked.invoke(); });
}

}  // namespace bl
