// The storage's room script: the box heap, the things under it, the floor code and the way back.
#include "game/rooms/scripts/StorageRoomLogic.h"

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/RoomLogicKey.h"
#include "game/inventory/ResourcesModel.h"
#include "game/puzzles/SBoxesPuzzleLogic.h"
#include "game/rooms/RoomReactions.h"
#include "game/rooms/RoomViewController.h"

namespace bl {
namespace {

using Room = StorageRoomLogic;

namespace T {
constexpr const char* Cleared = RoomLogicKey::STORAGE_ALL_BOXES_REMOVED;
constexpr const char* ValveIn = RoomLogicKey::VALVE_SQUARE_INSERT;
constexpr const char* PartIn = RoomLogicKey::TEPART_1_INSERT;
constexpr const char* BasementVisited = RoomLogicKey::BASEMENT_FIRST_VIZIT;
constexpr const char* EngineDone = RoomLogicKey::TEPART_3_INSERT;
}  // namespace T

constexpr const char* VALVE = ResourcesModel::VALVE_SQUARE_ITEM;
constexpr const char* PART = ResourcesModel::CAR_TIME_ENGINE_P1_ITEM;
constexpr const char* HEAP_PLACE = "p_C__BoxesHeapPlace";

// The heap's zoom: a little closer, looking down on it, with the arrows to walk round it.
constexpr float HEAP_ZOOM = 1.6f;
constexpr int HEAP_TILT = static_cast<int>(ROOM_ZOOM_Y_OFFSET::TO_TOP);
// The last box is still flying when the view zooms out; the room tidies up after it.
constexpr float LAST_BOX_FLIGHT = 0.7f;

// The heap and its floor marks turn to face the view the player comes in with, so the numbers on the lids
// read upright: in the asset they face the front view (-45 degrees), and each view is 90 degrees further.
constexpr float HEAP_FACING_FRONT = -45.0f;
constexpr float VIEW_STEP = 90.0f;
constexpr const char* HEAP_PARTS[] = {"p_C__StoreBoxesHolder", "p_C__BoxesHeapPlace1", "p_C__BoxesHeapPlace2"};

// The bottom box's toss, once nothing is left in it.
constexpr float TOSS_LIFT = 2.0f;
constexpr float TOSS_TILT = 40.0f;
constexpr float TOSS_TIME = 0.6f;
constexpr float TOSS_SHRINK_TIME = 0.5f;
constexpr float TOSS_SHRINK_DELAY = 0.1f;

RoomCondition valveLies() { return !isHeld(VALVE) && !isSet(T::ValveIn); }
RoomCondition partLies() { return !isHeld(PART) && !isSet(T::PartIn); }

TweenSystem& tweens() { return Engine::current().tweens(); }

void zoomOnHeap(Room& room) {
    room.ZoomInto(room.FindObjectByName(HEAP_PLACE), HEAP_ZOOM, 0, HEAP_TILT, true, true);
    room.hintFadeout(T::Cleared);
}

void tapBox(Room& room, const RoomTap& tap) {
    if (!room.IsZoomed()) {
        zoomOnHeap(room);
        return;
    }
    SBoxesPuzzleLogic* heap = room.boxesPuzzleLogic.get();
    if (!heap || !heap->TapOnBox(tap.object)) return;
    room.setLogicVar(T::Cleared, true);
    room.ZoomToDefault();
    room.After(LAST_BOX_FLIGHT, [&room] { Room::visibility().apply(room); });
}

void tossBottomBox(Room& room, const RoomTap& tap) {
    Node* box = tap.object;
    if (!room.HeapCleared() || !room.ItemsUnderHeapGone() || tweens().isTweening(box)) return;
    tweens().moveLocal(box, box->localPosition() + glm::vec3(0.0f, TOSS_LIFT, 0.0f), TOSS_TIME).ease(Easing::InOutSine);
    tweens().rotateLocalBy(box, {TOSS_TILT, 0.0f, 0.0f}, TOSS_TIME).ease(Easing::InOutSine);
    tweens()
        .scaleLocal(box, glm::vec3(0.0f), TOSS_SHRINK_TIME)
        .delay(TOSS_SHRINK_DELAY)
        .ease(Easing::OutCubic)
        .onComplete([&room, handle = Handle<Node>(box)] { room.SetEnableItem(handle.get(), false); });
    room.PlaySound(AudioList::MoveBox);
}

// A reaction that waits for the heap to be gone; until then the heap is in the way, and the player is told so.
TapReaction onceCleared(TapReaction reaction) {
    return [reaction = std::move(reaction)](RoomRoot& room, const RoomTap& tap) {
        if (room.getLogicVar(T::Cleared))
            reaction(room, tap);
        else
            room.ShowRoomMessage("HeapInTheWay", tap.object);
    };
}

}  // namespace

const VisibilityRules& StorageRoomLogic::visibility() {
    // The things under the heap show only once it is gone: before, the boxes lie on them.
    static const VisibilityRules rules{
        {"i_C__TakeValveSquare", valveLies() && isSet(T::Cleared)},
        {"i_C__CarTimeEnginePart1", partLies() && isSet(T::Cleared)},
        {"i_C__StoreBoxBot", valveLies() || partLies()},
        {{"p_C__StoreBoxesHolder", HEAP_PLACE, "p_C__BoxesHeapPlace1", "p_C__BoxesHeapPlace2"}, !isSet(T::Cleared)},
        {"FloorCodeRoom588", isSet(T::Cleared)},
    };
    return rules;
}

const TapTable<Room>& StorageRoomLogic::taps() {
    static const TapTable<Room> table{
        {"i_C__StoreMailBox", tapBox},
        {"i_C__StoreBoxBot", tossBottomBox},
        // A gap between boxes that shows the heap's middle zooms like a box.
        {HEAP_PLACE, [](Room& room, const RoomTap&) { zoomOnHeap(room); }},
        {"i_B__StorageCart", onceCleared(toggleBool("CartState"))},
        {"i_F__StorageOpenBox", onceCleared(toggleBool("OpenBoxState"))},
        {"p_L__CashMachinePlace", onceCleared(sayRoomText())},
        {"p_R__TapeMachinePlace", onceCleared(sayRoomText())},
        {"p_F__HintRoom588Place", onceCleared(zoomInto(2.8f, static_cast<int>(ROOM_ZOOM_X_OFFSET::HALF),
                                                       static_cast<int>(ROOM_ZOOM_Y_OFFSET::TO_BOTTOM)))},
        {"i_C__TakeValveSquare", takeIt(T::BasementVisited)},
        {"i_C__CarTimeEnginePart1",
         [](Room& room, const RoomTap& tap) {
             room.TakeItemToInventory(tap.object, "");
             room.hintFadeout(T::EngineDone);
         }},
        {"i_R__PorchHCBFloorAtStorageMask", doorTo(ResourcesModel::LEVEL_PORCHBAR_ROOM, "", "OpenStorageDoorToPorch")},
    };
    return table;
}

const CompletionTable<Room>& StorageRoomLogic::completions() {
    static const CompletionTable<Room> table{};
    return table;
}

void StorageRoomLogic::enterRoom() {
    const RoomViewController* view = RoomViewController::Instance();
    if (!view) return;
    const float facing = HEAP_FACING_FRONT - VIEW_STEP * static_cast<float>(view->GetRoomRotationPos());
    for (const char* part : HEAP_PARTS)
        if (Node* node = FindObjectByName(part)) node->setLocalEulerAngles({0.0f, facing, 0.0f});
}

void StorageRoomLogic::readFields(FieldReader& reader) {
    RoomRoot::readFields(reader);
    reader.readComponent("boxesPuzzleLogic", boxesPuzzleLogic);
}

void StorageRoomLogic::remapReferences(const ReferenceMap& map) { map.remap(boxesPuzzleLogic); }

bool StorageRoomLogic::HeapCleared() const { return getLogicVar(T::Cleared); }

bool StorageRoomLogic::ItemsUnderHeapGone() const { return !valveLies()(*this) && !partLies()(*this); }

}  // namespace bl
