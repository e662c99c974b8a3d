/*
 * Shows or hides a room's named objects by rule; when two rows name one object, the later wins.
 */
#include "game/rooms/VisibilityRules.h"

#include "game/rooms/RoomRoot.h"

namespace bl {

void VisibilityRules::apply(RoomRoot& room) const {
    for (const Rule& rule : rules_) {
        const bool visible = rule.visible(room);
        for (const std::string& name : rule.objectNames) room.SetEnableByName(name, visible);
    }
}

}  // namespace bl
