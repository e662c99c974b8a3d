// Toggle values and their change handlers.
#include "engine/ui/Toggle.h"

#include <utility>

#include "engine/assets/FieldReader.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/ui/CanvasGroup.h"

namespace bl {

// Keeps the value, the mark's active state and the handlers in step. Both setters end in
// setIsOnWithoutNotify, which stores the value and then shows or hides the mark; setIsOn calls the
// handlers after that, so they find the toggle already changed.
void Toggle::readFields(FieldReader& reader) {
    reader.read("isOn", isOn_);
    reader.read("interactable", interactable);
    reader.read("graphic", graphic);
    reader.read("onValueChanged", handlers_.bindings.bindings);
}

void Toggle::remapReferences(const ReferenceMap& map) {
    map.remap(graphic);
    handlers_.bindings.remap(map);
}

void Toggle::setIsOn(bool on) {
    // An unchanged value stops here, so a handler that sets the same value again does not start
    // another round.
    if (on == isOn_) return;
    setIsOnWithoutNotify(on);
    handlers_.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showGraphic();
}

void Toggle::showGraphic() const {
    if (Node* mark = graphic.get()) mark->setActive(isOn_);
}

ToggleHandlers Toggle::replaceHandlers(ToggleHandlers replacement) {
    return std::exchange(handlers_, std::move(replacement));
}

bool Toggle::isInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::interactableAt(*node());
}

void Toggle::click() {
    if (isInteractable()) setIsOn(!isOn_);
}

}  // namespace bl
