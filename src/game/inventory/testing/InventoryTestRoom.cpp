// The inventory's test room: take, fit and look closely, nothing more.
#include "game/inventory/testing/InventoryTestRoom.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/inventory/InventoryController.h"
#include "game/inventory/ResourcesModel.h"
#include "game/inventory/ShadeController.h"
#include "game/localisation/Words.h"
#include "game/rooms/RoomReactions.h"
#include "game/rooms/TapTable.h"

namespace bl {
namespace {

// A trigger of the game that nothing else in this room touches.
constexpr const char* PANEL_OPEN = "WorkshopBlueBoxIsUnlocked";

const TapTable<InventoryTestRoom>& taps() {
    // Built once, on the first call, and shared by every room of this type from then on. That is
    // why the handlers capture nothing and get the room they act on as an argument.
    static const TapTable<InventoryTestRoom> table{
        {"i_C__Panel", [](InventoryTestRoom& room, const RoomTap& tap) { room.tryPanel(tap.object); }},
        {"i_C__Catalogue",
         [](InventoryTestRoom&, const RoomTap& tap) {
             // With no close-up view in the scene the tap simply has no effect.
             if (ShadeController* shade = ShadeController::Instance())
                 shade->SetItem(tap.object, ShadeController::LOOK_TO_TOP, ResourcesModel::COCTAIL_BOOK_ITEM);
         }},
        {"i_C__Flask1",
         [](InventoryTestRoom&, const RoomTap& tap) {
             if (ShadeController* shade = ShadeController::Instance())
                 shade->SetItem(tap.object, ShadeController::LOOK_TO_TOP, "");
         }},
        {"i_C__", takeIt()},
    };
    return table;
}

}  // namespace

void InventoryTestRoom::AfterAwake() {
    // Both names follow the node's name, so renaming the node changes them too. roomName comes
    // first because the next line builds on it.
    roomName = node()->name();
    backgroungName = roomName + ResourcesModel::BACKS_POSTFIX;
}

void InventoryTestRoom::StartRoom() {
    // Items the player already holds are switched off, so they don't lie on the shelf a second
    // time. This relies on each item's node being named "i_C__" plus the item's name.
    for (std::string_view item : ResourcesModel::ITEM_NAMES)
        if (InventoryContains(item)) SetEnableByName("i_C__" + std::string(item), false);
}

void InventoryTestRoom::selectUpAction(Node* selectItem, const std::string& itemName) {
    taps().run(*this, selectItem, itemName);
}

void InventoryTestRoom::tryPanel(Node* panel) {
    // Once the variable is set, further taps end here and the screwdriver is not asked for again.
    // It is set only after the fit check succeeds, so a failed try leaves the panel as it was.
    if (getLogicVar(PANEL_OPEN)) return;
    if (!CheckItemFit(panel, ResourcesModel::SKREWDRIVE_ITEM, Words::local(Words::needKeyToDoorWords))) return;
    setLogicVar(PANEL_OPEN, true);
}

void InventoryTestRoom::shadeBackItemToRoom(const std::string& itemName) {
    Log::info("test room: " + itemName + " is back from the close-up");
}

void InventoryTestRoom::shadeTapOnItem(const std::string& itemName) {
    Log::info("test room: " + itemName + " was tapped in the close-up");
}

void registerInventoryTestRoom() {
    // The flag makes repeated calls harmless: only the first one registers the script.
    static bool registered = false;
    if (registered) return;
    registered = true;
    RoomRoot::registerRoomScript<InventoryTestRoom>();
}

}  // namespace bl
