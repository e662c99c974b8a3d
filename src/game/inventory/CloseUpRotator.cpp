// Turns the shown object by finger and tells a tap on it from a tap beside it.
#include "game/inventory/CloseUpRotator.h"

#include "engine/Engine.h"
#include "engine/core/Euler.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Selectable.h"
#include "engine/platform/Platform.h"
#include "engine/tween/TweenSystem.h"

namespace bl {

namespace {
constexpr float RESET_SECONDS = 0.3f;
}

// Copies only the factor. The shown object, colliders and listeners stay with the original, so a
// copy starts idle.
CloseUpRotator::CloseUpRotator(const CloseUpRotator& other) : Cloneable(other), rotationFactor(other.rotationFactor) {}

CloseUpRotator::~CloseUpRotator() = default;

// Scales with the screen so that a drag across the full width turns equally far everywhere: 800
// pixels give 0.48, 1600 give 0.24, and both products are 384. A width below 1 gets the 800-pixel
// factor, which avoids dividing by zero.
float CloseUpRotator::rotationFactorFor(float screenWidthPixels) {
    if (screenWidthPixels < 1.0f) return 0.48f;
    return 800.0f / screenWidthPixels * 0.8f * 0.6f;
}

void CloseUpRotator::Start() {
    rotationFactor = rotationFactorFor(static_cast<float>(Engine::current().platform().screenSize().x));
}

void CloseUpRotator::OnDestroy() { stopListening(); }

// Null only stops the turning and clears the handles. Call ExitRotation before moving to another
// object, as that is what gives the old one its own collider back.
void CloseUpRotator::SetItemObject(Node* obj) {
    stopListening();
    CurrentObject = obj;
    ObjectCollider.reset();
    RotationCollider.reset();
    if (!obj) return;
    // defaultRotation stays as the pose a double tap returns to, while initialRotation is replaced
    // at each new touch.
    defaultRotation = obj->eulerAngles();
    initialRotation = obj->rotation();
    if (auto* own = obj->getComponent<BoxCollider>()) {
        // The object's own collider is switched off, not removed, and a fresh one stands in until
        // ExitRotation.
        own->setEnabled(false);
        ObjectCollider = own;
        RotationCollider = obj->addComponent<BoxCollider>();
    }

    InputSystem& input = Engine::current().input();
    // A finger already down when turning begins turns from where it is now, without a jump.
    if (!input.fingers().empty()) initialMousePos = input.fingers().front().pixel;
    Handle<CloseUpRotator> self(this);
    downListener_ = input.onFingerDown.add([self](const Finger& f) {
        if (self) self->fingerDown(f);
    });
    heldListener_ = input.onFingerHeld.add([self](const Finger& f, glm::vec2) {
        if (self) self->fingerHeld(f);
    });
    tapListener_ = input.onFingerTap.add([self](const Finger& f) {
        if (self) self->fingerTap(f);
    });
    listening_ = true;
}

void CloseUpRotator::ExitRotation() {
    stopListening();
    if (BoxCollider* own = ObjectCollider.get()) {
        if (BoxCollider* fresh = RotationCollider.get()) fresh->node()->destroyComponent(fresh);
        own->setEnabled(true);
    }
    ObjectCollider.reset();
    RotationCollider.reset();
    CurrentObject.reset();
}

void CloseUpRotator::stopListening() {
    // Reached from SetItemObject, ExitRotation and OnDestroy, so a repeated call must do nothing.
    // The engine may already be gone at shutdown.
    if (!listening_) return;
    listening_ = false;
    if (Engine* engine = Engine::currentOrNull()) {
        InputSystem& input = engine->input();
        input.onFingerDown.remove(downListener_);
        input.onFingerHeld.remove(heldListener_);
        input.onFingerTap.remove(tapListener_);
    }
}

void CloseUpRotator::fingerDown(const Finger& finger) {
    initialMousePos = finger.startPixel;
    if (Node* obj = CurrentObject.get()) initialRotation = obj->rotation();
}

void CloseUpRotator::fingerHeld(const Finger& finger) {
    Node* obj = CurrentObject.get();
    if (!obj) return;
    // Measured from the start of the drag, not the last frame, so rounding does not build up. At
    // factor 0.48, d = (100, 50) gives angles of 24 about x and -48 about y.
    const glm::vec2 d = finger.pixel - initialMousePos;
    const glm::quat turn = quatFromEuler({d.y * rotationFactor, -d.x * rotationFactor, 0.0f});
    // About world axes: the turn comes after the rotation the drag started from.
    obj->setRotation(turn * initialRotation);
}

// False also when there is no object or no Selectable on it or above it, so such a tap counts as
// beside it.
bool CloseUpRotator::objectIsSelected() const {
    const Node* obj = CurrentObject.get();
    const auto* selectable = obj ? obj->getComponentInParent<Selectable>() : nullptr;
    return selectable && selectable->isSelected();
}

// A tap beside the object ends the turning, a single tap on it reports the tap, and two or more
// ease it back to defaultRotation.
void CloseUpRotator::fingerTap(const Finger& finger) {
    Node* obj = CurrentObject.get();
    if (!obj) return;
    if (!objectIsSelected()) {
        onRotateComplete.invoke();
    } else if (finger.tapCount >= 2) {
        Engine::current().tweens().rotateWorld(obj, defaultRotation, RESET_SECONDS).ease(Easing::InOutSine);
    } else {
        tapOnObject.invoke();
    }
}

}  // namespace bl
