// The porch bar, the second hub: doors back to the courtyard and on to the HardCode bar, keycard doors to
// the storage (room 102) and the apartment (room 103), the lift to rooms 765, 588 and 637 with its keypad
// and its settings mechanism, the «V-mayo» vending machine and the Polybius arcade cabinet. Everything it
// remembers is a room trigger; the selected lift room and the open lift door live only while it is loaded.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "game/rooms/TableRoom.h"

namespace bl {

class FieldReader;
class PLiftControllerLogic;
class PLiftSettingsPuzzleLogic;
class PPolybiusGameLogic;

class PorchBarRoomLogic : public TableRoom<PorchBarRoomLogic> {
public:
    std::string_view typeName() const override { return "PorchBarRoomLogic"; }
    // "liftControllerLogic", "liftSettingsPuzzleLogic", "ploybiusGameLogic": the objects carrying the
    // keypad, the lift settings and the arcade game; plus the room base's fields.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    Handle<PLiftControllerLogic> liftControllerLogic;
    Handle<PLiftSettingsPuzzleLogic> liftSettingsPuzzleLogic;
    Handle<PPolybiusGameLogic> ploybiusGameLogic;

    static const TapTable<PorchBarRoomLogic>& taps();
    static const CompletionTable<PorchBarRoomLogic>& completions();
    static const VisibilityRules& visibility();

    void enterRoom() override;
    void zoomBack(const std::string& itemName) override;

    // The lift door, open toward the selected room or closed; the flag follows it.
    void SetLiftDoorOpen(bool open);
    bool LiftDoorIsOpen() const { return liftDoorIsOpen; }

private:
    bool liftDoorIsOpen = false;
};

}  // namespace bl
