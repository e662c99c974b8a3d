/*
 * Fills in a table room's names from its script type when the asset gives none, then on start
 * schedules the backdrop and runs the room's visibility table and entry steps.
 */
#include "game/rooms/TableRoom.h"

#include "engine/scene/Node.h"
#include "game/inventory/ResourcesModel.h"
#include "game/rooms/BackgroundController.h"

namespace bl {

namespace {
constexpr std::string_view SCRIPT_SUFFIX = "Logic";
}

std::string TableRoomBase::roomNameOf(std::string_view scriptTypeName) {
    // The size check keeps a type named just "Logic" whole instead of leaving an empty name.
    if (scriptTypeName.size() > SCRIPT_SUFFIX.size() && scriptTypeName.ends_with(SCRIPT_SUFFIX))
        scriptTypeName.remove_suffix(SCRIPT_SUFFIX.size());
    return std::string(scriptTypeName);
}

bool TableRoomBase::isRoomObject(const Node* object) {
    return object && object->getComponent<RoomProperties>() != nullptr;
}

void TableRoomBase::AfterAwake() {
    if (roomName.empty()) roomName = roomNameOf(typeName());
    if (backgroungName.empty()) backgroungName = roomName + ResourcesModel::BACKS_POSTFIX;
}

void TableRoomBase::StartRoom() {
    // Only the backdrop waits; visibility and entry follow at once, in that order, so enterRoom
    // can override the table.
    After(changeBackDelay, [back = backgroungName] {
        if (BackgroundController* backgrounds = BackgroundController::Instance())
            backgrounds->ChangeRoomBackground(back);
    });
    applyVisibility();
    enterRoom();
}

}  // namespace bl
