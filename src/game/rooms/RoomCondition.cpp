/*
 * Builds room conditions as closures that own their operands and names and read the room only when
 * called, so one condition can be tested again and again as progress changes.
 */
#include "game/rooms/RoomCondition.h"

#include "game/rooms/RoomRoot.h"

namespace bl {

RoomCondition operator!(RoomCondition a) {
    // An operand holding an empty Test evaluates to false, so its negation is true.
    return RoomCondition([a = std::move(a)](const RoomRoot& room) { return !a(room); });
}

RoomCondition operator&&(RoomCondition a, RoomCondition b) {
    // Short-circuits: b is not evaluated once a is false.
    return RoomCondition([a = std::move(a), b = std::move(b)](const RoomRoot& room) { return a(room) && b(room); });
}

RoomCondition operator||(RoomCondition a, RoomCondition b) {
    return RoomCondition([a = std::move(a), b = std::move(b)](const RoomRoot& room) { return a(room) || b(room); });
}

RoomCondition isSet(std::string trigger) {
    return RoomCondition([trigger = std::move(trigger)](const RoomRoot& room) { return room.getLogicVar(trigger); });
}

RoomCondition isHeld(std::string itemName) {
    return RoomCondition(
        [itemName = std::move(itemName)](const RoomRoot& room) { return room.InventoryContains(itemName); });
}

RoomCondition never() {
    return RoomCondition([](const RoomRoot&) { return false; });
}

RoomCondition always() {
    return RoomCondition([](const RoomRoot&) { return true; });
}

}  // namespace bl
