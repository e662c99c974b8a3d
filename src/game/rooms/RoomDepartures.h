// Leaving a room: going through a door and knowing whether the player left, and what is asked for after
// leaving. The room instance is destroyed a second after the change begins, so a call meant for later
// than that cannot be owned by it.
#pragma once

#include <string_view>

namespace bl {

class Node;
class RoomRoot;

// Through a door (RoomRoot::GoThroughDoor); true when the room change began. A locked door, a room not in
// the game yet or a zoomed view keep the player in the room.
bool leaveThroughDoor(RoomRoot& room, Node* door, std::string_view toRoom, std::string_view unlockTrigger = "",
                      std::string_view doorAnimation = "");

// An interstitial advertisement asked for delay seconds from now, whichever room is shown by then.
void requestInterstitialAfterLeaving(float delay);

}  // namespace bl
