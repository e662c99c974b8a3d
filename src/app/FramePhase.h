// What the player is looking at, as a name for timing frames: "panel HintsPanel" while a menu panel is open,
// else "WorkshopRoom-FRONT", with "-PLACE" while zoomed into a place; "start" before a room is shown.
#pragma once

#include <string>

namespace bl {

std::string currentFramePhase();

}  // namespace bl
