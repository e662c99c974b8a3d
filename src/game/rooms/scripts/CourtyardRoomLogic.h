// The courtyard behind the workshop, the hub of the first floor: back to the workshop, the porch door
// opened with the Hard Code bar's keycard (found under the blue dumpster once the mailboxes are cleared
// and the dumpster pushed aside), and the basement door opened by the projection terminal, which needs
// the power the electric block's wire puzzle brings. The green dumpster, locked with a padlock, holds the
// car's filter. Everything it remembers is a room trigger; every entry rebuilds the room from them.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "game/rooms/TableRoom.h"

namespace bl {

class CBiometricPuzzleLogic;
class CWirePuzzleLogic;
class FieldReader;

class CourtyardRoomLogic : public TableRoom<CourtyardRoomLogic> {
public:
    static constexpr int MAIL_BOX_COUNT = 9;

    std::string_view typeName() const override { return "CourtyardRoomLogic"; }
    // "WirePuzzleLogic", "BiometricPuzzleLogic": the objects carrying the two puzzles; plus the room base's fields.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    Handle<CWirePuzzleLogic> WirePuzzleLogic;
    Handle<CBiometricPuzzleLogic> BiometricPuzzleLogic;
    // The next mailbox to clear away; every visit starts again at the first.
    int removeMailBoxNumber = 1;

    static const TapTable<CourtyardRoomLogic>& taps();
    static const CompletionTable<CourtyardRoomLogic>& completions();
    static const VisibilityRules& visibility();

    void enterRoom() override;

    // A tap on any mailbox clears away the next one of the stack, whichever was tapped.
    void RemoveNextMailBox(Node* tappedBox);
    // A tap on a wire piece while the block has no power; the last right turn brings it.
    void TurnWirePiece(Node* piece);
    // A tap on a projected bar while the pattern is wrong; the right pattern opens the basement door.
    void ChangeProjectionBar(Node* bar);
    // The keycard at the porch door's terminal (also a tap on the door with an item in hand).
    void UseDoorTerminal(Node* terminal);
};

}  // namespace bl
