// The workshop, the first room: the red-button box that opens the way to the courtyard, the engine stand,
// the chemical mixer, the sink, the key locker, the ventilation lattice and the «Free Tool» prototype
// that turns free points into the «Lift Tool». Everything it remembers is a room trigger; every entry
// rebuilds the room from the triggers and the inventory.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "game/core/GameEventData.h"
#include "game/rooms/TableRoom.h"

namespace bl {

class FieldReader;
class WLiftToolAdsLogic;

class WorkshopRoomLogic : public TableRoom<WorkshopRoomLogic> {
public:
    std::string_view typeName() const override { return "WorkshopRoomLogic"; }
    // "liftToolAdsLogic": the object carrying the prototype's lamp display; plus the room base's fields.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    Handle<WLiftToolAdsLogic> liftToolAdsLogic;

    static const TapTable<WorkshopRoomLogic>& taps();
    static const CompletionTable<WorkshopRoomLogic>& completions();
    static const VisibilityRules& visibility();

    void enterRoom() override;
    void CloseRoom() override;
    void shadeBackItemToRoom(const std::string& itemName) override;
    void shadeTapOnItem(const std::string& itemName) override;
    void zoomBack(const std::string& itemName) override;

    // Shows the parts and ghost outlines of the engine stand from the triggers and the inventory.
    void UpdateTimeEnginePartsVisibility();
    // ON_UNLOCK_FREE_POINT: one more point on the prototype; the tenth earns the «Lift Tool».
    GameEventData unlockFreePoint(GameEventData e);
    // ON_MAKE_PURCHASE: hands out the «Lift Tool».
    GameEventData unlockLiftTool(GameEventData e);

private:
    // The congratulation for the «Lift Tool», once the «Free Tool» close-up is back in the room.
    void congratulateOnLiftTool();
};

}  // namespace bl
