// The main camera, looked up by name once and then followed through a handle (the lookup walks the
// scene; the interface asks for the camera many times a frame).
#pragma once

#include "engine/core/Object.h"

namespace bl {

class Camera;

class MainCameraCache {
public:
    Camera* get() const;

private:
    mutable Handle<Camera> camera_;
};

}  // namespace bl
