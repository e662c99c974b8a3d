/*
 * Sends the player down to the porch bar; the lift's sound and the later advertisement follow just
 * when GoThroughDoor accepts the departure.
 */
#include "game/rooms/scripts/LiftRoomDoor.h"

#include "game/inventory/ResourcesModel.h"
#include "game/rooms/RoomRoot.h"

namespace bl {
namespace {
constexpr float LIFT_AD_DELAY = 2.0f;
}

void leaveByLift(RoomRoot& room, Node* door, std::string_view doorAnimation) {
    if (!room.GoThroughDoor(door, ResourcesModel::LEVEL_PORCHBAR_ROOM, "", doorAnimation)) return;
    room.PlaySound(AudioList::LiftMove);
    RoomRoot::RequestInterstitialAfterLeaving(LIFT_AD_DELAY);
}

}  // namespace bl
