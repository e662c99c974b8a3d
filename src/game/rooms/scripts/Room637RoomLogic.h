// Room 637: the ZX83 control panel programs a small machine on a hidden grid (the route puzzle). Every
// expansion card in the panel's slot gives four more steps; every artifact the machine reaches opens one
// of the four cells on the right wall: three hold the next cards, the fourth the sixth engine part.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "game/rooms/TableRoom.h"

namespace bl {

class FieldReader;
class R637RemoteControlPuzzleLogic;

class Room637RoomLogic : public TableRoom<Room637RoomLogic> {
public:
    std::string_view typeName() const override { return "Room637RoomLogic"; }
    // "remoteControlPuzzleLogic": the object carrying the route puzzle; plus the room base's fields.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    static const TapTable<Room637RoomLogic>& taps();
    static const CompletionTable<Room637RoomLogic>& completions();
    static const VisibilityRules& visibility();

    void enterRoom() override;
    void zoomBack(const std::string& itemName) override;

    // The puzzle reached artifact puzzleKey: its cell opens; the fourth solves the room.
    void PuzzleCallback(int puzzleKey);
    // A card from the inventory into the panel's slot.
    void insertCard(Node* slot);

    Handle<R637RemoteControlPuzzleLogic> remoteControlPuzzleLogic;
};

}  // namespace bl
