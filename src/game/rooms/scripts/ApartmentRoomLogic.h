// Room 103, the barman's apartment: the book shelf with one book missing that opens a secret place with
// the encrypted flash drive, the furniture in front of the cocktail book, the shaker bowls and the mixture
// tester for the barman, and his computer, which the flash drive unlocks.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "game/rooms/TableRoom.h"

namespace bl {

class ABookPuzzleLogic;
class AFurniturePuzzleLogic;
class FieldReader;

class ApartmentRoomLogic : public TableRoom<ApartmentRoomLogic> {
public:
    std::string_view typeName() const override { return "ApartmentRoomLogic"; }
    // "bookPuzzleLogic", "furnirurePuzzleLogic": the objects carrying the two puzzles; plus the room base's fields.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    Handle<ABookPuzzleLogic> bookPuzzleLogic;
    Handle<AFurniturePuzzleLogic> furnirurePuzzleLogic;

    static const TapTable<ApartmentRoomLogic>& taps();
    static const CompletionTable<ApartmentRoomLogic>& completions();
    static const VisibilityRules& visibility();

    void enterRoom() override;
    void zoomBack(const std::string& itemName) override;
};

}  // namespace bl
