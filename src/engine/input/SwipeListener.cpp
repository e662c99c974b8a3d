/*
 * Subscribes to the input system's swipe report on enable and unsubscribes on disable, filtering
 * out interface swipes before swiped() is called.
 */
#include "engine/input/SwipeListener.h"

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"

namespace bl {

void SwipeListener::readSwipeFields(FieldReader& reader) {
    reader.read("enabled", enabled_);
    reader.read("ignoreStartedOverInterface", ignoreStartedOverInterface);
}

void SwipeListener::OnEnable() {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return;
    input_ = &engine->input();
    // The callback holds a handle instead of this, so a report that finds the listener gone does
    // nothing.
    Handle<SwipeListener> self(this);
    listener_ = input_->onSwipe.add([self](const Finger& finger, const Swipe& swipe) {
        SwipeListener* listener = self.get();
        if (!listener || (listener->ignoreStartedOverInterface && finger.startedOverInterface)) return;
        listener->swiped(finger, swipe);
    });
}

void SwipeListener::OnDisable() {
    // input_ is null when enabling found no engine; then there is no subscription to remove.
    if (input_) input_->onSwipe.remove(listener_);
    input_ = nullptr;
}

}  // namespace bl
