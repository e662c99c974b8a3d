#include "game/rooms/scripts/LiftRoomDoor.h"

#include <string>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/tween/TweenSystem.h"
#include "game/inventory/ResourcesModel.h"
#include "game/rooms/RoomRoot.h"
#include "game/rooms/RoomViewController.h"
#include "game/services/ServiceScript.h"

namespace bl {
namespace {
constexpr float LIFT_AD_DELAY = 2.0f;
}

void leaveByLift(RoomRoot& room, Node* door, std::string_view doorAnimation) {
    const RoomViewController* view = RoomViewController::Instance();
    if (!door || !view || view->IsZoomed()) return;
    // Until the porch is built the lift stays shut, like a locked door (and quietly: it is expected).
    const std::string porch = std::string(ResourcesModel::ROOMS_FOLDER) + "/" + ResourcesModel::LEVEL_PORCHBAR_ROOM;
    if (!Engine::current().assets().exists(porch) || !view->CanEnterRoom(ResourcesModel::LEVEL_PORCHBAR_ROOM)) {
        room.AnswerLockedDoor(door, "");
        return;
    }
    room.GoThroughDoor(door, ResourcesModel::LEVEL_PORCHBAR_ROOM, "", doorAnimation);
    room.PlaySound(AudioList::LiftMove);
    // Not owned by the room, which is gone by then.
    Engine::current().tweens().delayedCall(LIFT_AD_DELAY, [] {
        if (ServiceScript* services = ServiceScript::Instance()) services->ShowInterstitialAd();
    });
}

}  // namespace bl
