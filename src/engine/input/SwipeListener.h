// Base of components that answer swipes: listens to the engine's swipe reports while it is active and
// enabled, and by default ignores swipes that started over the interface.
#pragma once

#include <cstdint>

#include "engine/input/Gestures.h"
#include "engine/scene/Behaviour.h"

namespace bl {

class FieldReader;
class InputSystem;

class SwipeListener : public Behaviour {
public:
    SwipeListener() = default;
    SwipeListener(const SwipeListener& other)
        : Behaviour(other), ignoreStartedOverInterface(other.ignoreStartedOverInterface) {}

    bool ignoreStartedOverInterface = true;

protected:
    void readSwipeFields(FieldReader& reader);
    void OnEnable() override;
    void OnDisable() override;
    virtual void swiped(const Finger& finger, const Swipe& swipe) = 0;

private:
    InputSystem* input_ = nullptr;
    uint64_t listener_ = 0;
};

}  // namespace bl
