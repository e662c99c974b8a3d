#include "game/rooms/RoomDepartures.h"

#include "engine/Engine.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/GameModel.h"
#include "game/rooms/RoomRoot.h"
#include "game/services/ServiceScript.h"

namespace bl {

bool leaveThroughDoor(RoomRoot& room, Node* door, std::string_view toRoom, std::string_view unlockTrigger,
                      std::string_view doorAnimation) {
    room.GoThroughDoor(door, toRoom, unlockTrigger, doorAnimation);
    // A change that began has named the next room as the current one.
    return GameModel::Instance().CurrentRoom() == toRoom;
}

void requestInterstitialAfterLeaving(float delay) {
    Engine::current().tweens().delayedCall(delay, [] {
        if (ServiceScript* services = ServiceScript::Instance()) services->ShowInterstitialAd();
    });
}

}  // namespace bl
