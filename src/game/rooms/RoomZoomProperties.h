// A request to zoom the view into a place of the room, filled by room scripts.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"

namespace bl {

// Degrees; callers may also store other whole angles in these fields.
enum class ROOM_ZOOM_X_OFFSET : int32_t { NONE = 0, FULL = 45, HALF = 35 };
enum class ROOM_ZOOM_Y_OFFSET : int32_t { NONE = 0, TO_TOP = -35, TO_BOTTOM = -15 };

struct RoomZoomProperties {
    Handle<Node> zoomObject;
    float zoomFactor = 0.0f;
    ROOM_ZOOM_X_OFFSET xRotation = ROOM_ZOOM_X_OFFSET::NONE;
    ROOM_ZOOM_Y_OFFSET yRotation = ROOM_ZOOM_Y_OFFSET::NONE;
    bool showBackButton = true;
    bool showArrowButton = false;
};

}  // namespace bl
