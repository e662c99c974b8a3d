#include "game/rooms/scripts/LiftRoomDoor.h"

#include <string>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "game/inventory/ResourcesModel.h"
#include "game/rooms/RoomDepartures.h"
#include "game/rooms/RoomRoot.h"

namespace bl {
namespace {
constexpr float LIFT_AD_DELAY = 2.0f;
}

void leaveByLift(RoomRoot& room, Node* door, std::string_view doorAnimation) {
    if (!door) return;
    // Until the porch is built the lift stays shut, like a locked door (and quietly: it is expected).
    const std::string porch = std::string(ResourcesModel::ROOMS_FOLDER) + "/" + ResourcesModel::LEVEL_PORCHBAR_ROOM;
    if (!Engine::current().assets().exists(porch)) {
        room.AnswerLockedDoor(door, "");
        return;
    }
    if (!leaveThroughDoor(room, door, ResourcesModel::LEVEL_PORCHBAR_ROOM, "", doorAnimation)) return;
    room.PlaySound(AudioList::LiftMove);
    requestInterstitialAfterLeaving(LIFT_AD_DELAY);
}

}  // namespace bl
