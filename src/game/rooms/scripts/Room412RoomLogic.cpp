// Room 765's script: the papers, the number blocks, the drone delivery and the box with engine part 2.
#include "game/rooms/scripts/Room412RoomLogic.h"

#include "engine/assets/FieldReader.h"
#include "engine/scene/ReferenceMap.h"
#include "game/core/RoomLogicKey.h"
#include "game/inventory/ResourcesModel.h"
#include "game/puzzles/R412NumberBlockPuzzleLogic.h"
#include "game/rooms/RoomReactions.h"
#include "game/rooms/scripts/LiftRoomDoor.h"

namespace bl {
namespace {

using Room = Room412RoomLogic;
using View = ROOM_ROTATE_POSITIONS;

namespace T {
// Turned on when the order number is accepted, before the drone has flown. From then on the panel
// is dead, the pad can be zoomed and the engine part taken.
constexpr const char* Delivered = RoomLogicKey::ROOM412_PUZZLE_SOLVED;
constexpr const char* PartMounted = RoomLogicKey::TEPART_2_INSERT;
}  // namespace T

// The inventory's name for the part; its scene object has the same name behind i_C__.
constexpr const char* ENGINE_PART = "CarTimeEnginePart2";
constexpr float PAD_AD_DELAY = 0.4f;
void enterNumber(Room& room, const RoomTap& tap) {
    if (room.getLogicVar(T::Delivered)) return;
    R412NumberBlockPuzzleLogic* panel = room.numberBlockPuzzleLogic.get();
    // Taps that do not complete the order end here.
    if (!panel || !panel->OnNumberTap(tap.object)) return;
    for (const char* name : {"i_C__Dron", "i_C__DroneShadow", "i_C__RoofDeliveryBox", "p_C__DroneDustParticle"})
        room.ShowByName(name);
    // Set before the flight, so a game closed while the drone is in the air finds the box already
    // landed: visibility() shows the box by this trigger and keeps the drone hidden.
    room.setLogicVar(T::Delivered, true);
    room.PlayHeld("DroneFlight");
    room.ZoomToDefault();
}

void lookAtPad(Room& room, const RoomTap& tap) {
    // Before the delivery the pad has nothing to show, so the tap gives a text and no zoom.
    if (!room.getLogicVar(T::Delivered)) {
        room.ShowRoomMessage("i_C__BoxZoomPlace", tap.object);
        return;
    }
    // The pad is not zoomed from the back view, where the box hides it: the view turns on to the left-hand
    // one first.
    room.TurnThenZoom(tap.object, room.CheckRoomRotation(View::BACK), TurnDirection::Right,
                      [room = Handle<Room>(&room)](Node* place) {
                          // The view may still be turning after this callback is stored, so the
                          // room is held by a handle and tested: it could be gone by the time the
                          // turn ends.
                          if (!room) return;
                          room->ZoomInto(place, 5.5f);
                          room->RequestInterstitial(PAD_AD_DELAY);
                      });
}

}  // namespace

const VisibilityRules& Room412RoomLogic::visibility() {
    // The part's rule does not look at the delivery; the tap row does that. Held or mounted, it
    // stays away, so it cannot be collected twice.
    static const VisibilityRules rules{
        {"i_C__CarTimeEnginePart2", !isHeld(ENGINE_PART) && !isSet(T::PartMounted)},
        {{"i_C__Dron", "i_C__DroneShadow", "p_C__DroneDustParticle"}, never()},
        {"i_C__RoofDeliveryBox", isSet(T::Delivered)},
    };
    return rules;
}

const TapTable<Room>& Room412RoomLogic::taps() {
    static const TapTable<Room> table{
        {"i_C__EquationPaper", [](Room& room, const RoomTap& tap) { room.ShowCloseUp(tap.object, tap.name); }},
        {"i_C__RoofCondition", sayRoomText()},
        {"i_C__NumPadBlok", enterNumber},
        {"i_C__BoxTop", playState("OpenBoxTop")},
        {"p_R__DeliveryPanelPlace",
         zoomInto(5.5f, static_cast<int>(ROOM_ZOOM_X_OFFSET::FULL), static_cast<int>(ROOM_ZOOM_Y_OFFSET::TO_TOP))},
        {"i_C__BoxZoomPlace", lookAtPad},
        {"i_C__CarTimeEnginePart2",
         [](Room& room, const RoomTap& tap) {
             if (room.getLogicVar(T::Delivered)) room.TakeItemToInventory(tap.object, "");
         }},
        {"i_F__Room412LiftMack",
         [](Room& room, const RoomTap& tap) { leaveByLift(room, tap.object, "OpenRoom412LiftDoor"); }},
    };
    return table;
}

const CompletionTable<Room>& Room412RoomLogic::completions() {
    // DroneFlight's end hides the three pieces of the flight that enterNumber had shown. The
    // fourth, the delivery box, is left standing on the pad.
    static const CompletionTable<Room> table{
        {"OpenBoxTop", [](Room& room, const AnimationEnd&) { room.HideByName("i_C__BoxTop"); },
         CompletionRow::KeepState},
        {"DroneFlight",
         [](Room& room, const AnimationEnd&) {
             for (const char* name : {"i_C__Dron", "i_C__DroneShadow", "p_C__DroneDustParticle"}) room.HideByName(name);
         }},
    };
    return table;
}

void Room412RoomLogic::readFields(FieldReader& reader) {
    RoomRoot::readFields(reader);
    reader.readComponent("numberBlockPuzzleLogic", numberBlockPuzzleLogic);
}

void Room412RoomLogic::remapReferences(const ReferenceMap& map) { map.remap(numberBlockPuzzleLogic); }

void Room412RoomLogic::enterRoom() { hintFadeout(T::Delivered); }

}  // namespace bl
