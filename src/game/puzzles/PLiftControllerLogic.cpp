// The lift keypad: digits light the stars, enter compares the code with the three rooms' codes.
#include "game/puzzles/PLiftControllerLogic.h"

#include <array>
#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/scene/ReferenceMap.h"
#include "game/core/GameModel.h"
#include "game/core/RoomLogicKey.h"
#include "game/inventory/ResourcesModel.h"
#include "game/puzzles/PLiftControllerKey.h"
#include "game/puzzles/PuzzleLamp.h"
#include "game/rooms/RoomProperties.h"

namespace bl {
namespace {

// WayLevelLamps holds three groups of this size, one lamp per route in each group.
constexpr size_t ROUTES = 3;
constexpr size_t DARK_FORM = 0;
constexpr size_t LIT_FORM = 1;

// Shows or hides a room object the way the room does: its enable flag, so a turn keeps it so.
void setRoomObjectEnabled(Node* object, bool enable) {
    if (!object) return;
    // RoomProperties is optional: without it the node is still shown or hidden, but no flag is
    // kept.
    if (RoomProperties* properties = object->getComponent<RoomProperties>()) properties->Enable = enable;
    object->setActive(enable);
}

Node* at(const std::vector<Handle<Node>>& nodes, size_t index) {
    return index < nodes.size() ? nodes[index].get() : nullptr;
}

}  // namespace

void PLiftControllerLogic::readFields(FieldReader& reader) {
    reader.read("NumberKeys", NumberKeys);
    reader.read("KodeStars", KodeStars);
    reader.read("Room412Keys", Room412Keys);
    reader.read("Room588Keys", Room588Keys);
    reader.read("Room637Keys", Room637Keys);
    reader.read("WayLevelLamps", WayLevelLamps);
}

void PLiftControllerLogic::remapReferences(const ReferenceMap& map) {
    for (auto* list : {&NumberKeys, &KodeStars, &Room412Keys, &Room588Keys, &Room637Keys, &WayLevelLamps})
        for (Handle<Node>& node : *list) map.remap(node);
}

// Finds a room by the number its button carries, which need not match its name: ROOM_412 is 765.
// The last column is the route's lamp index. The table is static, so the returned pointers stay
// valid.
const PLiftControllerLogic::Destination* PLiftControllerLogic::destinationOf(int roomNumber) {
    static const std::array<Destination, ROUTES> destinations{{
        {ROOM_637, CODE_637, ResourcesModel::LEVEL_ROOM637_ROOM, RoomLogicKey::PORCH_TO_ROOM637_DOOR_UNLOCK, 2},
        {ROOM_588, CODE_588, ResourcesModel::LEVEL_ROOM588_ROOM, RoomLogicKey::PORCH_TO_ROOM588_DOOR_UNLOCK, 1},
        {ROOM_412, CODE_412, ResourcesModel::LEVEL_ROOM412_ROOM, RoomLogicKey::PORCH_TO_ROOM412_DOOR_UNLOCK, 0},
    }};
    for (const Destination& destination : destinations)
        if (destination.roomNumber == roomNumber) return &destination;
    return nullptr;
}

const PLiftControllerLogic::Destination* PLiftControllerLogic::destinationWithCode(const std::string& code) {
    for (int room : {ROOM_412, ROOM_588, ROOM_637}) {
        const Destination* destination = destinationOf(room);
        // The codes are compared as text, so the input must match in full: "518" or an empty entry
        // does not match "5183".
        if (code == std::to_string(destination->code)) return destination;
    }
    return nullptr;
}

// Any number other than ROOM_588 and ROOM_637 falls to Room412Keys, so pass only a number taken
// from a Destination, as KeyPress does.
std::vector<Handle<Node>>& PLiftControllerLogic::buttonsOf(int roomNumber) {
    if (roomNumber == ROOM_588) return Room588Keys;
    if (roomNumber == ROOM_637) return Room637Keys;
    return Room412Keys;
}

void PLiftControllerLogic::ResetController() {
    for (const Handle<Node>& key : NumberKeys) PuzzleLamp::SetLit(key.get(), false);
    for (const Handle<Node>& star : KodeStars) PuzzleLamp::SetLit(star.get(), false);
    currentInsertCode.clear();
}

// Stars follow the length of the code, not its digits: after "51" the first two are lit and the
// rest dark.
void PLiftControllerLogic::lightStars() {
    for (size_t i = 0; i < KodeStars.size(); ++i) PuzzleLamp::SetLit(KodeStars[i].get(), i < currentInsertCode.size());
}

void PLiftControllerLogic::SelectRoom(int roomNumber) {
    // Cleared first, so a number that destinationOf does not know leaves no room selected.
    activeRoomName.clear();
    int route = NO_ROOM;
    if (const Destination* destination = destinationOf(roomNumber)) {
        activeRoomName = destination->roomName;
        route = destination->routeIndex;
        // The trigger is only ever set here; deselecting or choosing another room does not take it
        // back.
        GameModel::Instance().SetRoomTrigger(destination->trigger, true);
    }
    // For route 1, lamps 0 and 2 are lit and 1 is dark, while 4 and 7 are lit and 3, 5, 6 and 8
    // are dark. With NO_ROOM no index matches, so just the first three lamps are lit.
    for (size_t i = 0; i < ROUTES; ++i) {
        const bool selected = static_cast<int>(i) == route;
        PuzzleLamp::SetLit(at(WayLevelLamps, i), !selected);
        PuzzleLamp::SetLit(at(WayLevelLamps, ROUTES + i), selected);
        PuzzleLamp::SetLit(at(WayLevelLamps, 2 * ROUTES + i), selected);
    }
    // This also empties currentInsertCode, so KeyPress has to look up the code before it calls
    // SelectRoom.
    ResetController();
}

bool PLiftControllerLogic::SelectRoom(Node* button) {
    // NumberOf returns −1 for a node without a key, the same value as NO_ROOM, so such a button
    // deselects.
    const int roomNumber = button ? PLiftControllerKey::NumberOf(button) : NO_ROOM;
    SelectRoom(roomNumber);
    return roomNumber != NO_ROOM;
}

bool PLiftControllerLogic::KeyPress(Node* key) {
    // Without this check a node that carries no key would count as enter, because NumberOf falls
    // back to ENTER_KEY.
    if (!key || !key->getComponent<PLiftControllerKey>()) return false;
    const int number = PLiftControllerKey::NumberOf(key);
    if (number != PLiftControllerKey::ENTER_KEY) {
        // Digits beyond the fourth are dropped without light or sound, and the entry waits for
        // enter.
        if (currentInsertCode.size() >= CODE_LENGTH) return false;
        currentInsertCode += std::to_string(number);
        PuzzleLamp::SetLit(key, true);
        lightStars();
        PlayPuzzleSound(AudioList::DeviceClick, true);
        return false;
    }
    const Destination* destination = destinationWithCode(currentInsertCode);
    if (!destination) {
        // A wrong code also drops the destination selected before it, though its room trigger
        // stays set.
        SelectRoom(NO_ROOM);
        PlayPuzzleSound(AudioList::ErrorBeep, true);
        ResetController();
        return false;
    }
    SelectRoom(destination->roomNumber);
    std::vector<Handle<Node>>& buttons = buttonsOf(destination->roomNumber);
    // The dark button gives way to the lit one, whose key carries the room number that
    // SelectRoom(Node*) reads.
    setRoomObjectEnabled(at(buttons, DARK_FORM), false);
    setRoomObjectEnabled(at(buttons, LIT_FORM), true);
    PlayPuzzleSound(AudioList::LiftHere, true);
    return true;
}

}  // namespace bl
