// Room 765, the delivery landing pad on the roof: four papers carry the parts of an order number; entered
// on the delivery panel's number blocks, it calls a drone that lands a box with engine part 2.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "game/rooms/TableRoom.h"

namespace bl {

class FieldReader;
class R412NumberBlockPuzzleLogic;

class Room412RoomLogic : public TableRoom<Room412RoomLogic> {
public:
    std::string_view typeName() const override { return "Room412RoomLogic"; }
    // "numberBlockPuzzleLogic": the object carrying the delivery panel's puzzle; plus the room base's fields.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    Handle<R412NumberBlockPuzzleLogic> numberBlockPuzzleLogic;

    static const TapTable<Room412RoomLogic>& taps();
    static const CompletionTable<Room412RoomLogic>& completions();
    static const VisibilityRules& visibility();

    void enterRoom() override;
};

}  // namespace bl
