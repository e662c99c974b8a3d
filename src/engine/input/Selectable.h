// Makes an object answer to fingers: a finger that goes down on its collider (or a collider below it)
// selects it, and a finger released over it that did not swipe reports to its listeners.
#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace bl {

class FieldReader;
struct Finger;

class Selectable : public Cloneable<Selectable> {
public:
    Selectable() = default;
    // A copy starts unselected and without listeners.
    Selectable(const Selectable& other) : Cloneable(other), deselectOnFingerUp(other.deselectOnFingerUp) {}

    std::string_view typeName() const override { return "Selectable"; }
    void readFields(FieldReader& reader);

    // Deselected when the finger that selected it goes up (after that finger's tap report).
    bool deselectOnFingerUp = false;

    // A finger was released over this object without swiping.
    Event<const Finger&> onFingerReleased;
    void removeAllListeners() { onFingerReleased.removeAllListeners(); }

    bool isSelected() const { return selected_; }
    // The finger that selected it, or -1.
    int selectingFinger() const { return selected_ ? finger_ : -1; }

private:
    friend class InputSystem;
    void select(int fingerId) {
        selected_ = true;
        finger_ = fingerId;
    }
    void deselect() { selected_ = false; }

    bool selected_ = false;
    int finger_ = -1;
};

}  // namespace bl
