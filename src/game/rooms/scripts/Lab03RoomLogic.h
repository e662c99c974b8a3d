// The C3-T laboratory behind the basement's white door: dark until three handles under a floor hatch bring
// the power back; then the fuel cell in the chemical box and the shift formula on its console make the
// portal ready, and starting it from the computer leaves engine part 4 behind as the portal breaks down.
// The room also holds the chemical reagent the workshop needs for the fuel.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "game/rooms/TableRoom.h"

namespace bl {

class FieldReader;
class LConsolePuzzleLogic;
class LPowerPuzzleLogic;

class Lab03RoomLogic : public TableRoom<Lab03RoomLogic> {
public:
    std::string_view typeName() const override { return "Lab03RoomLogic"; }
    // "powerPuzzleLogic", "consolePuzzleLogic": the objects carrying the two puzzles; plus the room base's fields.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    Handle<LPowerPuzzleLogic> powerPuzzleLogic;
    Handle<LConsolePuzzleLogic> consolePuzzleLogic;

    static const TapTable<Lab03RoomLogic>& taps();
    static const CompletionTable<Lab03RoomLogic>& completions();
    static const VisibilityRules& visibility();

    void AfterAwake() override;
    void enterRoom() override;
    void zoomBack(const std::string& itemName) override;

    // The fuel cell is in and the formula is set: the portal can be started.
    bool IsReady() const;
    // The computer and the wall screens say the portal can be started; the glitch begins.
    void ShowReadyPages();
};

}  // namespace bl
