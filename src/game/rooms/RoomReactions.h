// Ready-made rows for the tap and completion tables, so a room script's table reads like its design:
//   {"i_C__Chair", toggleBool("MoveStoolState")}, {"i_B__NeonSign", sayRoomText()},
//   {"i_B__TakeBoltCutter", takeIt()}, {"p_B__LaticePlace", onlyInView(RIGHT, zoomInto(6))}.
#pragma once

#include <functional>
#include <string>

#include "game/rooms/CompletionTable.h"
#include "game/rooms/RoomProperties.h"
#include "game/rooms/RoomZoomProperties.h"
#include "game/rooms/TapTable.h"

namespace bl {

class RoomRoot;

using TapReaction = std::function<void(RoomRoot&, const RoomTap&)>;
using CompletionReaction = std::function<void(RoomRoot&, const AnimationEnd&)>;

// The room text of key (the row's own key when none) at the tapped object.
TapReaction sayRoomText(std::string key = "");
// Flips an animator bool of the room.
TapReaction toggleBool(std::string boolName);
// Plays an animator state; withAnimationState pushes Animation until the completion pops it.
TapReaction playState(std::string stateName, bool withAnimationState = false);
// Takes the tapped object into the inventory, gated by a trigger ("" for none).
TapReaction takeIt(std::string gateTrigger = "");
// Zooms into the tapped place.
TapReaction zoomInto(float zoomFactor, int xRotation = 0, int yRotation = 0, bool showBackButton = true,
                     bool showArrowButton = false);
// The reaction only while the room is turned to view.
TapReaction onlyInView(ROOM_ROTATE_POSITIONS view, TapReaction reaction);

// Sets a room trigger to true.
CompletionReaction setTriggerOn(std::string trigger);

}  // namespace bl
