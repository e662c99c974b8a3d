// The basement under the courtyard: three pipes blow steam across the white door to the laboratory until
// the six handwheels, fitted into their sockets, are turned in the order painted on the wall (it shows
// only under the ultraviolet lamp, which also reveals a lift code); the door's terminal wants a five-key
// code. Everything it remembers is a room trigger; every entry rebuilds the room from the triggers.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "game/rooms/TableRoom.h"

namespace bl {

class BTerminalPuzzleLogic;
class BValvePuzzleLogic;
class FieldReader;

class BasementRoomLogic : public TableRoom<BasementRoomLogic> {
public:
    std::string_view typeName() const override { return "BasementRoomLogic"; }
    // "valvePuzzleLogic", "terminalPuzzleLogic": the objects carrying the two puzzles; plus the room base's fields.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    Handle<BValvePuzzleLogic> valvePuzzleLogic;
    Handle<BTerminalPuzzleLogic> terminalPuzzleLogic;

    static const TapTable<BasementRoomLogic>& taps();
    static const CompletionTable<BasementRoomLogic>& completions();
    static const VisibilityRules& visibility();

    void enterRoom() override;

    // Lists the hints of the six handwheels and of the ultraviolet lamp (each only while its step is open).
    void hintFadeoutValvePack();
};

}  // namespace bl
