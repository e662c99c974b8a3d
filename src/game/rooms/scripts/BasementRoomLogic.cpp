// The basement's room script: its visibility, tap and completion tables, the valves, the lamp and the terminal.
#include "game/rooms/scripts/BasementRoomLogic.h"

#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/render/Shape.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/GameModel.h"
#include "game/core/RoomLogicKey.h"
#include "game/inventory/ResourcesModel.h"
#include "game/puzzles/BTerminalPuzzleLogic.h"
#include "game/puzzles/BValvePuzzleLogic.h"
#include "game/rooms/RoomReactions.h"

namespace bl {
namespace {

using Room = BasementRoomLogic;
using View = ROOM_ROTATE_POSITIONS;

// The triggers this room reads and writes, named as the room's design names them.
namespace T {
constexpr const char* FirstVisit = RoomLogicKey::BASEMENT_FIRST_VIZIT;
constexpr const char* SteamOff = RoomLogicKey::VALVE_PUZZLE_SOLVED;
constexpr const char* UVLampIn = RoomLogicKey::UVLAMP_INSERT;
constexpr const char* TerminalSolved = RoomLogicKey::TERMINAL_PUZZLE_SOLVED;
constexpr const char* DoorOpen = RoomLogicKey::BASEMENT_TO_LABARATORY_DOOR_UNLOCK;
constexpr const char* ElevenIn = RoomLogicKey::VALVE_ELEVEN_INSERT;
constexpr const char* CarWheelIn = RoomLogicKey::CAR_WHEEL_INSERT;
constexpr const char* GarageVisited = RoomLogicKey::GARAGE_FIRST_VIZIT;
// Read but not set in this script; it decides whether the laboratory's floor is darkened before
// the door opens.
constexpr const char* LabPowered = RoomLogicKey::LABARATORY_ELECTRICITY_ENABLED;
}  // namespace T

// One row per socket shape, indexed by the socket's ValveType: the handwheel item it takes, and the
// name of its insert animation; the trigger is "Basement" + that name.
struct ValveRow {
    const char* item;
    const char* insertAnimation;
    const char* wheel;  // the inserted handwheel in the room
};
// The row order is part of the logic, because useSocket indexes by the socket part's Type: a Type
// of 2 picks the Eleven row, which asks for "TakeValveEleven". Adding or moving a shape means
// changing the enum and this table together. The item strings must keep their spelling,
// "TackeValveSixgone" included, since they are compared with inventory names.
constexpr std::array<ValveRow, BValvePuzzleLogic::VALVE_COUNT> VALVES{{
    {"TakeValveDiamond", "ValveDiamondInsert", "i_C__ValveDiamond"},
    {"TakeValveSquare", "ValveSquareInsert", "i_C__ValveSquare"},
    {"TakeValveEleven", "ValveElevenInsert", "i_C__ValveEleven"},
    {"TackeValveSixgone", "ValveSixgoneInsert", "i_C__ValveSixgone"},
    {"TakeValveTriangle", "ValveTriangleInsert", "i_C__ValveTriangle"},
    {"TakeValveStar", "ValveStarInsert", "i_C__ValveStar"},
}};

// For the star row this gives "BasementValveStarInsert". The result has to equal the matching
// RoomLogicKey constant, because visibility() and hintFadeoutValvePack() read the trigger through
// that constant; a mismatch would make a fitted handwheel vanish on the next entry.
std::string insertTrigger(const ValveRow& row) { return std::string("Basement") + row.insertAnimation; }

constexpr const char* STEAM[] = {"p_C__Steam1", "p_C__Steam2", "p_C__Steam3"};
constexpr float RESET_WHEEL_TURN = 120.0f;
constexpr float RESET_WHEEL_TIME = 0.6f;
constexpr float LAMP_AD_DELAY = 3.2f;
// The laboratory's floor seen through the open door while the laboratory has no power.
constexpr glm::vec4 DARK_LAB_FLOOR{75.0f / 255.0f, 78.0f / 255.0f, 79.0f / 255.0f, 1.0f};

GameModel& model() { return GameModel::Instance(); }

// Sets the colour without asking about power, and nothing in this script sets it back, so callers
// that reopen the door test LabPowered first. A missing floor object or shape is passed over
// quietly.
void darkenLabFloor(Room& room) {
    if (Node* floor = room.FindObjectByName("i_R__LabFloorAtBasement"))
        if (Shape* shape = floor->getComponent<Shape>()) shape->color = DARK_LAB_FLOOR;
}

// Steam and terminal can be solved in either order, so both paths call this and the one that
// finishes second shows the trace. The reset wheel hides it again.
void showTraceWhenBothSolved(Room& room) {
    if (room.getLogicVar(T::SteamOff) && room.getLogicVar(T::TerminalSolved)) room.ShowByName("TraceLabaratory");
}

// A socket: fit its handwheel, or turn the handwheel that sits in it.
void useSocket(Room& room, const RoomTap& tap) {
    // With the steam off the sockets stay still, so the winning order can't be disturbed by a
    // stray tap; the reset wheel is the way to make them turn again.
    if (room.getLogicVar(T::SteamOff)) return;
    BValvePuzzlePart* part = tap.object->getComponent<BValvePuzzlePart>();
    if (!part) return;
    // The cast to an unsigned type lets one comparison do both checks: a negative Type would
    // become a huge index and be refused by the line below like one past the end.
    const auto index = static_cast<size_t>(part->Type);
    if (index >= VALVES.size()) return;
    const ValveRow& row = VALVES[index];
    // An empty socket takes its handwheel on one tap and returns; turning starts with the next
    // tap, so fitting a wheel doesn't count as a move in the puzzle.
    if (!room.getLogicVar(insertTrigger(row))) {
        if (!room.CheckItemFitRoomText(tap.object, row.item, "valveItemNeed")) return;
        // The visibility table isn't applied here, so the fitted wheel is switched on directly.
        // The trigger set below keeps it shown on later entries.
        room.SetEnableItem(part->AssignedValve.get(), true);
        room.PlayAnimation(row.insertAnimation, false);
        room.setLogicVar(insertTrigger(row), true);
        return;
    }
    BValvePuzzleLogic* valves = room.valvePuzzleLogic.get();
    // TurnOneValve's true result is taken as the whole order being right; any other turn leaves
    // the triggers alone.
    if (!valves || !valves->TurnOneValve(part)) return;
    room.setLogicVar(T::SteamOff, true);
    showTraceWhenBothSolved(room);
}

// The reset wheel starts the handwheels afresh; on a solved puzzle it also brings the steam back.
void turnResetWheel(Room& room, const RoomTap& tap) {
    TweenSystem& tweens = Engine::current().tweens();
    // Taps during the 0.6 turn are dropped. Otherwise relative turns would overlap and the wheel
    // could stop at an angle that isn't a multiple of 120 degrees from its start.
    if (tweens.isTweening(tap.object)) return;
    tweens.rotateLocalBy(tap.object, {0.0f, 0.0f, RESET_WHEEL_TURN}, RESET_WHEEL_TIME).ease(Easing::InOutSine);
    // False asks for the unsolved layout; enterRoom passes the SteamOff trigger through the same
    // parameter.
    if (BValvePuzzleLogic* valves = room.valvePuzzleLogic.get()) valves->ResetAllValve(false);
    room.PlaySound(AudioList::ValveRotation);
    // On an unsolved puzzle the steam is already blowing, so the work ends here. The lines below
    // undo what solving did and must cover everything that hangs on SteamOff.
    if (!room.getLogicVar(T::SteamOff)) return;
    for (const char* steam : STEAM) room.ShowByName(steam);
    room.setLogicVar(T::SteamOff, false);
    // The terminal's triggers are kept, so solving the handwheels again is enough to bring the
    // trace back through showTraceWhenBothSolved.
    room.HideByName("TraceLabaratory");
}

// Fits the lamp, then leaves the change of the room to two later steps: the "ChangeLamp"
// completion swaps the wall and the zoom places, and the delayed call may request an advert.
void insertUVLamp(Room& room, const RoomTap& tap) {
    if (!room.CheckItemFitRoomText(tap.object, ResourcesModel::UF_LAMP_ITEM, "i_B__WayOutFlashLamp")) return;
    // These three objects have a never() rule, so they are gone at the next entry, when the rows
    // for UVLampIn show the permanent lamp instead.
    room.ShowByName("i_B__UFLamp");
    room.ShowByName("i_B__WayOutFlashLightUV2");
    room.ShowByName("i_B__WayOutFlashLight2");
    room.PlayHeld("ChangeLamp");
    room.setLogicVar(T::UVLampIn, true);
    // The player may have left before the delay runs out, so the callback holds a handle and tests
    // it rather than keeping the reference.
    room.After(LAMP_AD_DELAY, [room = Handle<Room>(&room)] {
        if (room && model().FreeToolPointsMax()) room->RequestInterstitial();
    });
}

void pressTerminalKey(Room& room, const RoomTap& tap) {
    BTerminalPuzzleLogic* terminal = room.terminalPuzzleLogic.get();
    // Returns on each key press until the puzzle reports the full code as correct; what follows
    // runs for the solving press.
    if (!terminal || !terminal->PressTerminalButton(tap.object)) return;
    room.setLogicVar(T::TerminalSolved, true);
    // The lamps are switched by hand to match the TerminalSolved rows of the table, which isn't
    // applied at this point. A new lamp needs a change in both places.
    room.ShowByName("i_R__BasementGreenLamp");
    room.ShowByName("i_R__GreenLampLight");
    room.HideByName("i_R__BasementRedLamp");
    room.HideByName("i_R__RedLampLight");
    showTraceWhenBothSolved(room);
    // Darkened before the door animation starts, so the floor has its unlit colour by the time the
    // opening door shows it.
    darkenLabFloor(room);
    room.PlayAnimation("OpenBasementDoorToLabaratory", false);
    room.setLogicVar(T::DoorOpen, true);
    room.ZoomToDefault();
}

void useTerminalPlace(Room& room, const RoomTap& tap) {
    // Once solved, the terminal serves as a door button: it plays the opening again and no longer
    // zooms.
    if (room.getLogicVar(T::TerminalSolved)) {
        if (!room.getLogicVar(T::LabPowered)) darkenLabFloor(room);
        room.PlayAnimation("OpenBasementDoorToLabaratory", false);
        return;
    }
    // The zoom leans toward the right wall as seen from the front view; from the right view the room turns first.
    room.TurnThenZoom(tap.object, !room.CheckRoomRotation(View::FRONT), TurnDirection::Left,
                      [room = Handle<Room>(&room)](Node* place) {
                          // Checked after the turn, since the room may be gone or the view may not
                          // have ended at the front. The zoom offsets suit the front view, so in
                          // another view the zoom is dropped.
                          if (!room || !room->CheckRoomRotation(View::FRONT)) return;
                          room->ZoomInto(place, 9.5f, static_cast<int>(ROOM_ZOOM_X_OFFSET::FULL),
                                         static_cast<int>(ROOM_ZOOM_Y_OFFSET::TO_TOP));
                          room->hintFadeout(T::TerminalSolved);
                      });
}

// The painted order, under ultraviolet light (the place is there only then), seen from the left view.
void useValveHintPlace(Room& room, const RoomTap& tap) {
    // The place is hidden by its rule before the lamp is in; this repeats that condition for the
    // tap itself.
    if (!room.getLogicVar(T::UVLampIn)) return;
    room.TurnThenZoom(tap.object, !room.CheckRoomRotation(View::LEFT), TurnDirection::Right,
                      [room = Handle<Room>(&room)](Node* place) {
                          // Same late check as for the terminal, here for the left view: a turn
                          // that ends elsewhere gives no zoom.
                          if (!room || !room->CheckRoomRotation(View::LEFT)) return;
                          room->ZoomInto(place, 5.5f, static_cast<int>(ROOM_ZOOM_X_OFFSET::FULL),
                                         static_cast<int>(ROOM_ZOOM_Y_OFFSET::TO_BOTTOM));
                      });
}

// A zoom place over sockets: only while the steam blows, and it lists the hints of the handwheels.
TapReaction valvePlace(float factor) {
    // The factor is copied into the returned reaction, so each table row keeps its own zoom. The
    // reaction receives the base type, and the cast below holds because the rows using it stand in
    // this room's table.
    return [factor](RoomRoot& base, const RoomTap& tap) {
        auto& room = static_cast<Room&>(base);
        if (room.getLogicVar(T::SteamOff)) return;
        room.ZoomInto(tap.object, factor, static_cast<int>(ROOM_ZOOM_X_OFFSET::HALF));
        // Called after the zoom, so the hints for the handwheels are listed when the player is
        // looking at sockets.
        room.hintFadeoutValvePack();
    };
}

// The obstacles are tested in a fixed order, steam first and then the lock. With the code entered
// but the steam brought back by the reset wheel, the player is told about the steam and stays in
// the room.
void walkToLaboratory(Room& room, const RoomTap& tap) {
    // Runs before either check, so the door's hint is asked for even when the steam stops the
    // walk.
    room.hintFadeout(T::DoorOpen);
    if (!room.getLogicVar(T::SteamOff)) {
        room.ShowRoomMessage("beforeRemoveSteam", tap.object);
        room.hintFadeout(T::SteamOff);
        return;
    }
    if (!room.getLogicVar(T::DoorOpen)) {
        room.AnswerLockedDoor(tap.object, "");
        return;
    }
    if (!room.getLogicVar(T::LabPowered)) darkenLabFloor(room);
    room.GoThroughDoor(tap.object, ResourcesModel::LEVEL_LAB03_ROOM, "", "OpenBasementDoorToLabaratory");
}

}  // namespace

// --- entering the room: what is shown

const VisibilityRules& BasementRoomLogic::visibility() {
    // The rows must agree with what the taps and completions switch by hand, because those changes
    // last until the table is next applied. For the handwheel Eleven, one trigger both hides the
    // pickup and shows the fitted wheel.
    static const VisibilityRules rules{
        {"TraceLabaratory", isSet(T::SteamOff) && isSet(T::DoorOpen)},
        {"i_C__TakeValveEleven", !isHeld(ResourcesModel::VALVE_ELEVEN_ITEM) && !isSet(T::ElevenIn)},
        {"i_B__TakeDeloreanWheen", !isHeld(ResourcesModel::CAR_WHEEL_ITEM) && !isSet(T::CarWheelIn)},
        {{"i_L__ValvePuzzle", "i_C__PuzzlePuddle", "i_B__SicretCode588", "i_B__WayOutFlashV",
          "i_B__WayOutFlashLightUV"},
         isSet(T::UVLampIn)},
        {{"i_L__ValvePuzzleHiden", "i_B__WayOutFlashS", "i_B__WayOutFlashLight", "i_B__WayOutFlashLamp"},
         !isSet(T::UVLampIn)},
        {{"i_B__WayOutFlashLightUV2", "i_B__WayOutFlashLight2", "i_B__UFLamp"}, never()},
        // The lamp's zoom place answers only before the ultraviolet lamp is in, the painted wall's only after.
        {"p_B__BasementLampPlace", !isSet(T::UVLampIn)},
        {"p_L__BaseValveHint", isSet(T::UVLampIn)},
        {"i_C__ValveDiamond", isSet(RoomLogicKey::VALVE_DIAMOND_INSERT)},
        {"i_C__ValveSquare", isSet(RoomLogicKey::VALVE_SQUARE_INSERT)},
        {"i_C__ValveEleven", isSet(RoomLogicKey::VALVE_ELEVEN_INSERT)},
        {"i_C__ValveSixgone", isSet(RoomLogicKey::VALVE_SIXGONE_INSERT)},
        {"i_C__ValveTriangle", isSet(RoomLogicKey::VALVE_TRIANGLE_INSERT)},
        {"i_C__ValveStar", isSet(RoomLogicKey::VALVE_STAR_INSERT)},
        {{"p_C__Steam1", "p_C__Steam2", "p_C__Steam3"}, !isSet(T::SteamOff)},
        {{"i_R__BasementGreenLamp", "i_R__GreenLampLight"}, isSet(T::TerminalSolved)},
        {{"i_R__BasementRedLamp", "i_R__RedLampLight"}, !isSet(T::TerminalSolved)},
    };
    return rules;
}

void BasementRoomLogic::enterRoom() {
    setLogicVar(T::FirstVisit, true);
    // The trigger chooses the layout: solved handwheels when the steam is off, a fresh puzzle
    // otherwise. Turns made in an unfinished puzzle are therefore not kept between entries.
    if (BValvePuzzleLogic* valves = valvePuzzleLogic.get()) valves->ResetAllValve(getLogicVar(T::SteamOff));
    if (BTerminalPuzzleLogic* terminal = terminalPuzzleLogic.get()) {
        // The solved state is restored before the screen is refreshed, so the refresh already
        // works from it.
        if (getLogicVar(T::TerminalSolved)) terminal->SolvePuzzle();
        terminal->UpdateInputScreenState();
    }
}

// --- taps: the first key the tapped name contains decides

const TapTable<Room>& BasementRoomLogic::taps() {
    // "InsertValvePlace" and "CompButtonTrig" are fragments shared by several object names: one
    // row serves all sockets and one all terminal keys, and the reaction finds out which from the
    // tapped object.
    static const TapTable<Room> table{
        {"InsertValvePlace", useSocket},
        {"i_C__ValveReset3", turnResetWheel},
        {"i_B__WayOutFlashS",
         [](Room& room, const RoomTap&) {
             room.PlayAnimation("RemoveLampCover", false);
             // The bare lamp light is shown by hand as the cover comes off. Its rule is never(),
             // so it does not outlast the visit.
             room.ShowByName("i_B__WayOutFlashLight2");
         }},
        {"i_B__WayOutFlashLamp", insertUVLamp},
        {"CompButtonTrig", pressTerminalKey},
        {"i_C__ValveReset4", toggleBool("Valve1State")},
        {"i_C__ValveReset5", toggleBool("Valve2State")},
        {"i_C__Cone1", toggleBool("Cone1State")},
        {"i_C__Cone3", toggleBool("Cone2State")},
        {"i_C__Cone4", toggleBool("Cone3State")},
        {"p_R__EnterComputerPlace", useTerminalPlace},
        {"p_B__BasementLampPlace",
         [](Room& room, const RoomTap& tap) {
             // The trigger is set as soon as the lamp is fitted, but this place is hidden when
             // "ChangeLamp" ends. The check covers the time between.
             if (!room.getLogicVar(T::UVLampIn)) room.ZoomInto(tap.object, 8);
         }},
        {"p_F__BaseValvePace1", valvePlace(4.5f)},
        {"p_L__BaseValvePace2", valvePlace(6)},
        {"p_B__BaseValvePace3", valvePlace(6)},
        {"p_R__BaseValvePace4", valvePlace(6.5f)},
        {"p_F__BaseValvePace5", valvePlace(5)},
        {"p_L__BaseValveHint", useValveHintPlace},
        {"i_C__TakeValveEleven", takeIt()},
        {"i_B__TakeDeloreanWheen", takeIt(T::GarageVisited)},
        {"i_B__CourtyardWayMask", doorTo(ResourcesModel::LEVEL_COURTYARD_ROOM)},
        {"i_R__LabFloorAtBasementMask", walkToLaboratory},
    };
    return table;
}

// --- animation completions

const CompletionTable<Room>& BasementRoomLogic::completions() {
    static const CompletionTable<Room> table{
        {"ChangeLamp",
         [](Room& room, const AnimationEnd&) {
             // Brings the wall, the puddle, the code and the two zoom places to what the UVLampIn
             // rows would show, so the player sees the result without leaving the room.
             room.ShowByName("i_L__ValvePuzzle");
             room.ShowByName("i_C__PuzzlePuddle");
             room.ShowByName("i_B__SicretCode588");
             room.HideByName("i_L__ValvePuzzleHiden");
             room.HideByName("p_B__BasementLampPlace");
             room.ShowByName("p_L__BaseValveHint");
         }},
    };
    return table;
}

void BasementRoomLogic::readFields(FieldReader& reader) {
    RoomRoot::readFields(reader);
    // The string must match the field name in the data; a puzzle that isn't assigned leaves a null
    // handle, which the reactions above test for before use.
    reader.readComponent("valvePuzzleLogic", valvePuzzleLogic);
    reader.readComponent("terminalPuzzleLogic", terminalPuzzleLogic);
}

void BasementRoomLogic::remapReferences(const ReferenceMap& map) {
    // Each handle read in readFields needs its line here too, or it would keep pointing at the
    // object it referred to before the remapping.
    map.remap(valvePuzzleLogic);
    map.remap(terminalPuzzleLogic);
}

void BasementRoomLogic::hintFadeoutValvePack() {
    // A new handwheel needs its trigger added to this list as well as a row in VALVES and in the
    // visibility table.
    for (const char* hint : {RoomLogicKey::VALVE_STAR_INSERT, RoomLogicKey::VALVE_SIXGONE_INSERT,
                             RoomLogicKey::VALVE_TRIANGLE_INSERT, RoomLogicKey::VALVE_DIAMOND_INSERT,
                             RoomLogicKey::VALVE_SQUARE_INSERT, RoomLogicKey::VALVE_ELEVEN_INSERT, T::UVLampIn})
        hintFadeout(hint);
}

}  // namespace bl
