// The Hard Code bar behind the porch: the barman's two quests (six dirty glasses for the key card of
// Room 103; the shaker bowls, the mixture tester and the cocktail book for the fifth engine part), the
// safe with four code cubes, the bottle shelf that opens the vent behind it, and the card-locked door to
// the garage. Everything it remembers is a room trigger; every entry rebuilds the room from the triggers.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Object.h"
#include "game/rooms/TableRoom.h"

namespace bl {

class BBarBottlePuzzleLogic;
class BSafePuzzleLogic;
class FieldReader;

class HardCodeBarRoomLogic : public TableRoom<HardCodeBarRoomLogic> {
public:
    std::string_view typeName() const override { return "HardCodeBarRoomLogic"; }
    // "safePuzzleLogic", "bottlePuzzleLogic": the objects carrying the two puzzles; plus the room base's fields.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    Handle<BSafePuzzleLogic> safePuzzleLogic;
    Handle<BBarBottlePuzzleLogic> bottlePuzzleLogic;

    static const TapTable<HardCodeBarRoomLogic>& taps();
    static const CompletionTable<HardCodeBarRoomLogic>& completions();
    static const VisibilityRules& visibility();

    void enterRoom() override;
    void zoomBack(const std::string& itemName) override;

    // The barman's answer to a talk, by the quest's stage and the item in hand.
    void talkToBarman(Node* barman);
    // The card terminal of the garage door: the card opens it (also used on the door itself).
    void useGarageTerminal(Node* target);
    // The barman puts something on the counter: it drops in from above and grows to its size; then done.
    void handOver(std::string_view objectName, std::function<void(Node*)> done = {});
};

}  // namespace bl
