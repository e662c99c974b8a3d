// The script of the inventory's test room (not a room of the game): items to take from a shelf in the
// middle of the room, a panel that wants the screwdriver, and a catalogue that is looked at close up. It
// logs what the close-up view reports back, so play scripts can follow it.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/rooms/RoomRoot.h"

namespace bl {

class FieldReader;

class InventoryTestRoom : public Cloneable<InventoryTestRoom, RoomRoot> {
public:
    std::string_view typeName() const override { return "InventoryTestRoom"; }
    void readFields(FieldReader& reader) { RoomRoot::readFields(reader); }

    void AfterAwake() override;
    void StartRoom() override;
    void selectUpAction(Node* selectItem, const std::string& itemName) override;
    void shadeBackItemToRoom(const std::string& itemName) override;
    void shadeTapOnItem(const std::string& itemName) override;

    // The panel opens with the screwdriver; anything else gets a message at the panel.
    void tryPanel(Node* panel);
};

// Registers the test room's script; play-script runs call it, the game never does.
void registerInventoryTestRoom();

}  // namespace bl
