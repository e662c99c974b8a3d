// The lift door of the rooms upstairs: back down to the porch bar by lift, with the lift's sound and an
// interstitial advertisement once the ride is over.
#pragma once

#include <string_view>

namespace bl {

class Node;
class RoomRoot;

void leaveByLift(RoomRoot& room, Node* door, std::string_view doorAnimation);

}  // namespace bl
