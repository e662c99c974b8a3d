// Slides of the in-game controls.
#include "game/ui/ControlSlide.h"

#include "engine/ui/UiTweens.h"

namespace bl {

void ControlSlide::slideIn(RectTransform& control) const {
    Engine::current().tweens().kill(control.node());
    // The slide restarts from the hidden place even if the control is already shown.
    moveAnchored(control, shown, showTime).from(hidden).delay(showDelay).ease(Easing::OutBack);
}

void ControlSlide::slideOut(RectTransform& control) const {
    Engine::current().tweens().kill(control.node());
    // No start place is given, so a control caught halfway through slideIn leaves from where it
    // is.
    moveAnchored(control, hidden, hideTime).ease(Easing::InCubic);
}

}  // namespace bl
