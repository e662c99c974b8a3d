// A cached lookup of Camera::main().
#include "engine/ui/MainCameraCache.h"

#include "engine/render/Camera.h"

namespace bl {

Camera* MainCameraCache::get() const {
    if (!camera_) camera_ = Camera::main();
    return camera_.get();
}

}  // namespace bl
