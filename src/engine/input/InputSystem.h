// Fingers, keys, gestures and picking. (Stub: the input module fills this in.)
#pragma once

namespace bl {

class Scene;

class InputSystem {
public:
    // Turns the events queued since the last frame into finger, gesture and selectable reports.
    void dispatch(Scene& scene, double now);
};

}  // namespace bl
