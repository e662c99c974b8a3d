#include "game/rooms/scripts/WorkshopRoomLogic.h"

#include "engine/assets/FieldReader.h"
#include "engine/scene/ReferenceMap.h"
#include "game/puzzles/WLiftToolAdsLogic.h"

namespace bl {

void WorkshopRoomLogic::readFields(FieldReader& reader) {
    RoomRoot::readFields(reader);
    reader.readComponent("liftToolAdsLogic", liftToolAdsLogic);
}

void WorkshopRoomLogic::remapReferences(const ReferenceMap& map) { map.remap(liftToolAdsLogic); }

void WorkshopRoomLogic::AfterAwake() {}
void WorkshopRoomLogic::StartRoom() {}
void WorkshopRoomLogic::CloseRoom() {}
void WorkshopRoomLogic::selectUpAction(Node*, const std::string&) {}
void WorkshopRoomLogic::animationComplete(const std::string&) {}
void WorkshopRoomLogic::shadeBackItemToRoom(const std::string&) {}
void WorkshopRoomLogic::shadeTapOnItem(const std::string&) {}
void WorkshopRoomLogic::zoomBack(const std::string&) {}
void WorkshopRoomLogic::UpdateTimeEnginePartsVisibility() {}
GameEventData WorkshopRoomLogic::unlockFreePoint(GameEventData e) { return e; }
GameEventData WorkshopRoomLogic::unlockLiftTool(GameEventData e) { return e; }

}  // namespace bl
