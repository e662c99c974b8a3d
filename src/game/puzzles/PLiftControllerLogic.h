// The lift keypad in the porch: ten digit keys, the enter key, four code stars, the three room buttons
// and nine route lamps. A room's four-digit code and enter unlock that room for good (a room trigger)
// and select it as the lift's destination; afterwards its lit room button selects it too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "game/puzzles/PuzzleRoot.h"

namespace bl {

class FieldReader;

class PLiftControllerLogic : public Cloneable<PLiftControllerLogic, PuzzleRoot> {
public:
    enum ROOM_CODE { CODE_412 = 5183, CODE_588 = 7381, CODE_637 = 4728 };
    enum ROOM_KEY { ROOM_412 = 765, ROOM_588 = 588, ROOM_637 = 637 };
    static constexpr int NO_ROOM = -1;
    static constexpr size_t CODE_LENGTH = 4;

    std::string_view typeName() const override { return "PLiftControllerLogic"; }
    // "NumberKeys", "KodeStars", "Room412Keys", "Room588Keys", "Room637Keys" (each [dark, lit]),
    // "WayLevelLamps" (nine: not selected 0 … 2, selected 3 … 5 and 6 … 8).
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    // Lights off, code cleared.
    void ResetController();
    // A digit or the enter key; true exactly when enter accepted a code.
    bool KeyPress(Node* key);
    // Selects the room of a room button (deselects when none, or when the button carries no room);
    // true when the button carried a room.
    bool SelectRoom(Node* button);
    void SelectRoom(int roomNumber);

    // The room asset name of the selected destination, or empty.
    const std::string& SelectedRoom() const { return activeRoomName; }
    const std::string& EnteredCode() const { return currentInsertCode; }

    std::vector<Handle<Node>> NumberKeys;
    std::vector<Handle<Node>> KodeStars;
    std::vector<Handle<Node>> Room412Keys;
    std::vector<Handle<Node>> Room588Keys;
    std::vector<Handle<Node>> Room637Keys;
    std::vector<Handle<Node>> WayLevelLamps;

private:
    struct Destination {
        int roomNumber;
        int code;
        const char* roomName;
        const char* trigger;
        int routeIndex;
    };
    static const Destination* destinationOf(int roomNumber);
    static const Destination* destinationWithCode(const std::string& code);
    std::vector<Handle<Node>>& buttonsOf(int roomNumber);
    void lightStars();

    std::string currentInsertCode;
    std::string activeRoomName;
};

}  // namespace bl
