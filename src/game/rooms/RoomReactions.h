// Ready-made rows for the tap and completion tables, so a room script's table reads like its design:
//   {"i_C__Chair", toggleBool("MoveStoolState")}, {"i_B__NeonSign", sayRoomText()},
//   {"i_B__TakeBoltCutter", takeIt()}, {"p_B__LaticePlace", onlyInView(RIGHT, zoomInto(6))},
//   {"i_R__Board", closeUp()}, {"i_L__Door", doorTo("CourtyardRoom", "WorkshopToCourtyardDoorUnlock", "OpenDoor")}.
#pragma once

#include <functional>
#include <string>

#include "game/rooms/CompletionTable.h"
#include "game/rooms/RoomProperties.h"
#include "game/rooms/RoomRoot.h"
#include "game/rooms/RoomZoomProperties.h"
#include "game/rooms/TapTable.h"

namespace bl {

using TapReaction = std::function<void(RoomRoot&, const RoomTap&)>;
using CompletionReaction = std::function<void(RoomRoot&, const AnimationEnd&)>;

// The room text of key (the row's own key when none) at the tapped object.
TapReaction sayRoomText(std::string key = "");
// Flips an animator bool of the room.
TapReaction toggleBool(std::string boolName);
// Plays an animator state.
TapReaction playState(std::string stateName);
// Plays an animator state that holds the room until its completion pops the state.
TapReaction playHeld(std::string stateName);
// Takes the tapped object into the inventory, gated by a trigger ("" for none).
TapReaction takeIt(std::string gateTrigger = "");
// Zooms into the tapped place.
TapReaction zoomInto(float zoomFactor, int xRotation = 0, int yRotation = 0, bool showBackButton = true,
                     bool showArrowButton = false);
// The reaction only while the room is turned to view.
TapReaction onlyInView(ROOM_ROTATE_POSITIONS view, TapReaction reaction);
// The tapped object close up, with a room text key as its caption ("" for none).
TapReaction closeUp(std::string caption = "");
// Zooms into the tapped place, turning the view first (in direction) when it shows wrongView.
TapReaction turnThenZoom(ROOM_ROTATE_POSITIONS wrongView, TurnDirection direction, float zoomFactor, int xRotation = 0,
                         int yRotation = 0);
// A door to toRoom, locked until unlockTrigger ("" for none); doorAnimation plays as it opens.
TapReaction doorTo(std::string toRoom, std::string unlockTrigger = "", std::string doorAnimation = "");

// Sets a room trigger to true.
CompletionReaction setTriggerOn(std::string trigger);

}  // namespace bl
