// The script of the test rooms that play scripts and tests drive (not a room of the game): every kind of
// tap row, a takeable item behind a trigger gate, a lock that wants an item, zooms on four walls, a lamp
// and a box on the room's animator, and a door to the other test room. It is written the way every room
// script is: three tables and the hooks that run them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/rooms/RoomRoot.h"

namespace bl {

class FieldReader;

class TestRoomLogic : public Cloneable<TestRoomLogic, RoomRoot> {
public:
    std::string_view typeName() const override { return "TestRoomLogic"; }
    // "doorTarget": the room the door leads to.
    void readFields(FieldReader& reader);

    std::string doorTarget;
    // What the hooks heard, for tests.
    std::vector<std::string> zoomBacks;
    std::vector<std::string> completions;

    void AfterAwake() override;
    void StartRoom() override;
    void selectUpAction(Node* selectItem, const std::string& itemName) override;
    void animationComplete(const std::string& animationName) override;
    void zoomBack(const std::string& itemName) override;

    // Walks through the tapped door into doorTarget.
    void walkThrough(Node* door);
    // The lock on the right wall takes the key from the blue box and opens the cupboard.
    void tryLock(Node* lock);
};

// Registers the test room script; play-script runs and tests call it, the game never does.
void registerTestRoomComponents();

}  // namespace bl
