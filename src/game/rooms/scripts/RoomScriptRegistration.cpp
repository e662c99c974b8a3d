// Registers the room script component types with the asset loader.
#include "game/GameModules.h"
#include "game/rooms/RoomRoot.h"
#include "game/rooms/scripts/ApartmentRoomLogic.h"
#include "game/rooms/scripts/BasementRoomLogic.h"
#include "game/rooms/scripts/CourtyardRoomLogic.h"
#include "game/rooms/scripts/GarageRoomLogic.h"
#include "game/rooms/scripts/HardCodeBarRoomLogic.h"
#include "game/rooms/scripts/Lab03RoomLogic.h"
#include "game/rooms/scripts/PorchBarRoomLogic.h"
#include "game/rooms/scripts/Room412RoomLogic.h"
#include "game/rooms/scripts/Room588RoomLogic.h"
#include "game/rooms/scripts/Room637RoomLogic.h"
#include "game/rooms/scripts/StorageRoomLogic.h"
#include "game/rooms/scripts/WorkshopRoomLogic.h"

namespace bl {

// Hands each room script class to RoomRoot through one registerRoomScript call. The class is
// passed as a template argument, so its full header has to be included above. A new room script
// therefore needs two additions here, its include and its call. The calls pass nothing to one
// another, and this function neither takes arguments nor reports a result.
void registerRoomScriptComponents() {
    RoomRoot::registerRoomScript<WorkshopRoomLogic>();
    RoomRoot::registerRoomScript<StorageRoomLogic>();
    RoomRoot::registerRoomScript<ApartmentRoomLogic>();
    RoomRoot::registerRoomScript<CourtyardRoomLogic>();
    RoomRoot::registerRoomScript<Lab03RoomLogic>();
    RoomRoot::registerRoomScript<Room412RoomLogic>();
    RoomRoot::registerRoomScript<GarageRoomLogic>();
    RoomRoot::registerRoomScript<BasementRoomLogic>();
    RoomRoot::registerRoomScript<HardCodeBarRoomLogic>();
    RoomRoot::registerRoomScript<PorchBarRoomLogic>();
    RoomRoot::registerRoomScript<Room588RoomLogic>();
    RoomRoot::registerRoomScript<Room637RoomLogic>();
}

}  // namespace bl
