// Registers the room script component types with the asset loader.
#include "game/GameModules.h"
#include "game/rooms/RoomRoot.h"
#include "game/rooms/scripts/ApartmentRoomLogic.h"
#include "game/rooms/scripts/CourtyardRoomLogic.h"
#include "game/rooms/scripts/StorageRoomLogic.h"
#include "game/rooms/scripts/WorkshopRoomLogic.h"

namespace bl {

void registerRoomScriptComponents() {
    RoomRoot::registerRoomScript<WorkshopRoomLogic>();
    RoomRoot::registerRoomScript<StorageRoomLogic>();
    RoomRoot::registerRoomScript<ApartmentRoomLogic>();
    RoomRoot::registerRoomScript<CourtyardRoomLogic>();
}

}  // namespace bl
