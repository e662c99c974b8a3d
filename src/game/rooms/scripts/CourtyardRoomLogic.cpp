// The courtyard's room script: its visibility, tap and completion tables, the mailboxes and the two puzzles.
#include "game/rooms/scripts/CourtyardRoomLogic.h"

#include <string>

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/RoomLogicKey.h"
#include "game/inventory/ResourcesModel.h"
#include "game/localisation/Words.h"
#include "game/puzzles/CBiometricPuzzleLogic.h"
#include "game/puzzles/CWirePuzzleLogic.h"
#include "game/rooms/RoomReactions.h"

namespace bl {
namespace {

using Room = CourtyardRoomLogic;
using View = ROOM_ROTATE_POSITIONS;

// The triggers this room reads and writes, named as the room's design names them.
namespace T {
constexpr const char* AllBoxesRemoved = RoomLogicKey::COURTYARD_ALL_BOXES_REMOVED;
constexpr const char* DumpsterMoved = RoomLogicKey::BLUE_DUMPSTER_IS_MOVED;
constexpr const char* PorchOpen = RoomLogicKey::COURTYARD_TO_PORCH_DOOR_UNLOCK;
constexpr const char* Power = RoomLogicKey::WIRE_PUZZLE_SOLVED;
constexpr const char* Projection = RoomLogicKey::PROJECTION_PUZZLE_SOLVED;
constexpr const char* BasementOpen = RoomLogicKey::COURTYARD_TO_BASEMENT_DOOR_UNLOCK;
constexpr const char* GreenUnlocked = RoomLogicKey::GREEN_DUMPSTER_UNLOCKED;
// This trigger and the next are read here but not set. They keep the nozzle and the handwheel from
// reappearing after they were used and left the inventory.
constexpr const char* NozzleInCar = RoomLogicKey::CAR_NOZZLE_INSERT;
constexpr const char* ValveInserted = RoomLogicKey::VALVE_SIXGONE_INSERT;
constexpr const char* GarageVisited = RoomLogicKey::GARAGE_FIRST_VIZIT;
constexpr const char* BasementVisited = RoomLogicKey::BASEMENT_FIRST_VIZIT;
}  // namespace T

// Shared by the visibility table and UseDoorTerminal, so the lights shown at the moment of
// unlocking are the ones shown on later entries.
constexpr const char* GREEN_LIGHTS[] = {"i_B__HardcodeBarDoorwayGreen1", "i_B__HardcodeBarDoorwayGreen2",
                                        "i_B__HardcodeBarDoorwayGreen3", "i_B__HardcodeBarDoorwayGreen4"};
// The electric block's lamps, in the puzzle's colour order.
constexpr const char* COLOUR_LAMPS[] = {"i_F__EBlockLampBlueOn", "i_F__EBlockLampGreenOn", "i_F__EBlockLampYellowOn",
                                        "i_F__EBlockLampRedOn"};
// One name does two jobs: its completion sets DumpsterMoved, and enterRoom plays it to put a moved
// dumpster back in its place. Renaming the animation means changing just this constant.
constexpr const char* LAST_DUMPSTER_PUSH = "MoveBlueDumpster3";

constexpr float MAIL_BOX_RISE = 2.0f;
constexpr float MAIL_BOX_TILT = 40.0f;
constexpr float MAIL_BOX_MOVE_TIME = 0.6f;
constexpr float MAIL_BOX_SHRINK_TIME = 0.5f;
// The shrinking starts 0.1 late and takes 0.5, so it ends at 0.6, together with the move. Change
// one of the three times and the box vanishes before or after it has stopped.
constexpr float MAIL_BOX_SHRINK_DELAY = 0.1f;
constexpr float BASEMENT_DOOR_DELAY = 0.2f;  // after the solved projection, while the view zooms back

TweenSystem& tweens() { return Engine::current().tweens(); }

}  // namespace

// --- entering the room: what is shown

const VisibilityRules& CourtyardRoomLogic::visibility() {
    // The card's row hides it once PorchOpen is set, although the terminal animation still needs
    // it, so UseDoorTerminal shows it by hand. The four colour lamps all follow Power here; single
    // lamps lit during the puzzle go dark at the next entry.
    static const VisibilityRules rules{
        {"TraceToBasement", isSet(T::BasementOpen)},
        {{"TraceToPorch", GREEN_LIGHTS[0], GREEN_LIGHTS[1], GREEN_LIGHTS[2], GREEN_LIGHTS[3]}, isSet(T::PorchOpen)},
        {"i_B__HardcodeBarDoorwayRed", !isSet(T::PorchOpen)},
        {"i_C__TakeCarNozzle", !isHeld("TakeCarNozzle") && !isSet(T::NozzleInCar)},
        {{"i_B__TackeValveSixgone", "p_B__GreenValvePlace"}, !isHeld("TackeValveSixgone") && !isSet(T::ValveInserted)},
        {"i_C__BoxesPlace", !isSet(T::AllBoxesRemoved)},
        {{"i_C__TakeHardCodeCard", "p_C__CardUnderDumpsterPlace"}, !isHeld("TakeHardCodeCard") && !isSet(T::PorchOpen)},
        {{COLOUR_LAMPS[0], COLOUR_LAMPS[1], COLOUR_LAMPS[2], COLOUR_LAMPS[3], "i_C__PostLightOn",
          "i_C__CamerasContainer", "i_F__BiometricScanOnHolder"},
         isSet(T::Power)},
        {{"i_F__BiomrtricPuzzle", "i_C__BoltCutter"}, never()},
        {"i_C__GreenDumpsterLock", !isSet(T::GreenUnlocked)},
    };
    return rules;
}

void CourtyardRoomLogic::enterRoom() {
    if (getLogicVar(T::DumpsterMoved)) PlayAnimation(LAST_DUMPSTER_PUSH, true);
    // Shuffled at each entry until the power is on, so a half-finished wiring is not kept. The
    // projection bars below follow the same rule with their own trigger.
    if (CWirePuzzleLogic* wires = WirePuzzleLogic.get(); wires && !getLogicVar(T::Power)) wires->ShufflePuzzle();
    if (CBiometricPuzzleLogic* bars = BiometricPuzzleLogic.get(); bars && !getLogicVar(T::Projection))
        bars->ShufflePuzzle();
}

// --- taps: the first key the tapped name contains decides

const TapTable<Room>& CourtyardRoomLogic::taps() {
    // Keys are fragments of object names: "i_C__MailBox" answers for each numbered box and
    // "i_F__ProjectionKey" for each bar. The first match ends the search, so mind the order when a
    // new key is contained in another.
    static const TapTable<Room> table{
        {"i_F__ElectricBlockDoor", toggleBool("ElectricBlockDoorState")},
        {"i_C__GreenDumpsterCap", onlyInView(View::BACK,
                                             [](RoomRoot& room, const RoomTap&) {
                                                 // Unlocked, the cap opens and closes with each tap;
                                                 // locked, the message is placed at the garbage
                                                 // inside rather than at the cap.
                                                 if (room.getLogicVar(T::GreenUnlocked)) {
                                                     room.SwitchAnimationBool("GreenDumpsterState");
                                                     return;
                                                 }
                                                 room.ShowRoomMessage("i_C__GreenDumpsterCap",
                                                                      room.FindObjectByName("i_C__InsideGarbage"));
                                                 room.PlaySound(AudioList::ClickInGame);
                                             })},
        {"i_C__GreenDumpsterLock", onlyInView(View::BACK,
                                              [](RoomRoot& room, const RoomTap& tap) {
                                                  // The trigger is set when the cutter is used, but
                                                  // the lock stays visible until its animation ends.
                                                  // This stops a second tap in between from starting
                                                  // it again.
                                                  if (room.getLogicVar(T::GreenUnlocked)) return;
                                                  if (!room.CheckItemFitRoomText(tap.object, "TakeBoltCutter",
                                                                                 "i_C__GreenDumpsterLock"))
                                                      return;
                                                  // The cutter is spent: a game closed meanwhile keeps it open.
                                                  room.setLogicVar(T::GreenUnlocked, true);
                                                  // The cutter's rule is never(): it appears for this
                                                  // animation, and the "UnlockGreenDumpster"
                                                  // completion hides it together with the lock.
                                                  room.ShowByName("i_C__BoltCutter");
                                                  room.PlayHeld("UnlockGreenDumpster");
                                              })},
        {"i_C__MailBox",
         [](Room& room, const RoomTap& tap) {
             // The tapped box says where the movement goes, not which box leaves; that is decided
             // by the running number.
             room.RemoveNextMailBox(tap.object);
             room.PlaySound(AudioList::ClickInGame);
         }},
        {"i_C__GarbageContainer",
         [](Room& room, const RoomTap& tap) {
             // The boxes block the dumpster until all are gone. After that each tap advances the
             // push by a step, and the completion of the last one sets DumpsterMoved.
             if (room.getLogicVar(T::AllBoxesRemoved))
                 room.NextStepAnimation("BlueDumpsterStep");
             else
                 room.ShowRoomMessage("i_C__GarbageContainer", tap.object);
         }},
        {"p_B__ToPorchDoorTerminal", [](Room& room, const RoomTap& tap) { room.UseDoorTerminal(tap.object); }},
        {"i_F__WirePuzzleCode", [](Room& room, const RoomTap& tap) { room.TurnWirePiece(tap.object); }},
        {"i_F__BiometricScanner",
         [](Room& room, const RoomTap&) {
             if (!room.getLogicVar(T::Power)) return;
             // The projection has a never() rule, so it has to be switched on from the scanner
             // again after each entry.
             room.ShowByName("i_F__BiomrtricPuzzle");
             room.PlayAnimation("BiometricProjectionEnable", false);
         }},
        {"i_F__ProjectionKey", [](Room& room, const RoomTap& tap) { room.ChangeProjectionBar(tap.object); }},
        {"i_C__PaperGarbage2", toggleBool("Paper1State")},
        {"i_C__PaperGarbage4", toggleBool("Paper2State")},
        {"i_C__PaperGarbage5", toggleBool("Paper3State")},
        {"i_C__FuelJerrican", toggleBool("JerricanState")},
        {"p_F__BiometricScanerPlace",
         [](Room& room, const RoomTap& tap) {
             // Three states of one place: without power a message, with the puzzle solved a button
             // that plays the door opening, and in between the zoom onto the puzzle with its hint.
             if (!room.getLogicVar(T::Power)) {
                 room.ShowRoomMessage("p_F__BiometricScanerPlace", tap.object);
             } else if (room.getLogicVar(T::Projection)) {
                 room.PlayAnimation("OpenCourtyardDoorToBasement", false);
             } else {
                 room.ZoomInto(tap.object, 5.5f, static_cast<int>(ROOM_ZOOM_X_OFFSET::HALF));
                 room.hintFadeout(T::Projection);
             }
         }},
        {"p_B__GreenValvePlace", zoomInto(5.5f)},
        {"p_B__GreenContainerPlace",
         [](Room& room, const RoomTap& tap) {
             // The dumpster stands in the corner the back view faces; from the right-hand view the view
             // turns there first.
             const bool fromRight = room.CheckRoomRotation(View::RIGHT);
             // From the front and left views the tap is ignored. The back view zooms at once, and
             // the right view is the one case that asks for a turn.
             if (!fromRight && !room.CheckRoomRotation(View::BACK)) return;
             room.TurnThenZoom(tap.object, fromRight, TurnDirection::Right, [room = Handle<Room>(&room)](Node* place) {
                 if (!room) return;
                 room->ZoomInto(place, 3.5f);
                 // The hint for the lock is held back until the garage has been visited; the zoom
                 // itself doesn't depend on that.
                 if (room->getLogicVar(T::GarageVisited)) room->hintFadeout(T::GreenUnlocked);
             });
         }},
        {"p_F__ElectricBlockPlace",
         [](Room& room, const RoomTap& tap) {
             room.ZoomInto(tap.object, 7.5f, static_cast<int>(ROOM_ZOOM_X_OFFSET::FULL));
             room.hintFadeout(T::Power);
         }},
        {"p_C__CardUnderDumpsterPlace",
         [](Room& room, const RoomTap& tap) {
             // The card is out of reach until the last push is done, and a tap from the left view
             // is ignored even then.
             if (room.getLogicVar(T::DumpsterMoved) && !room.CheckRoomRotation(View::LEFT))
                 room.ZoomInto(tap.object, 6.5f, 0, static_cast<int>(ROOM_ZOOM_Y_OFFSET::TO_TOP));
         }},
        {"i_B__TackeValveSixgone", takeIt(T::BasementVisited)},
        {"i_C__TakeCarNozzle", takeIt(T::GarageVisited)},
        {"i_C__TakeHardCodeCard", takeIt()},
        {"i_C__DeveloperMessage",
         [](Room& room, const RoomTap& tap) {
             room.ShowCloseUp(tap.object, "i_C__DeveloperMessage");
             room.RequestInterstitial();
         }},
        {"i_R__WorkshopFloorAtCourtyardMask",
         doorTo(ResourcesModel::LEVEL_WORKSHOP_ROOM, "", "OpenCourtyardDoorToWorkshop")},
        {"i_B__PorchHCBFloorAtCourtyardMask",
         [](Room& room, const RoomTap& tap) {
             // The open door is walked through. On a closed one a selected item, whichever it is,
             // is tried at the terminal, and with nothing selected the door gives its locked
             // answer.
             if (room.getLogicVar(T::PorchOpen)) {
                 room.GoThroughDoor(tap.object, ResourcesModel::LEVEL_PORCHBAR_ROOM, T::PorchOpen,
                                    "OpenCourtyardDoorToPorch");
             } else if (!room.SelectedItem().empty()) {
                 // The keycard works on the door itself, as on its terminal.
                 room.UseDoorTerminal(room.FindObjectByName("p_B__ToPorchDoorTerminal"));
             } else {
                 room.AnswerLockedDoor(tap.object, T::PorchOpen);
             }
         }},
        {"i_F__BasementWayMask",
         doorTo(ResourcesModel::LEVEL_BASEMENT_ROOM, T::BasementOpen, "OpenCourtyardDoorToBasement")},
    };
    return table;
}

// Takes the boxes away in number order whichever one is tapped, and sets the trigger that lets the
// dumpster move once the last number is used up.
void CourtyardRoomLogic::RemoveNextMailBox(Node* tappedBox) {
    // The number goes up on each tap, even if the box for it isn't found or is still moving, so
    // the count follows taps rather than finished animations.
    const int number = removeMailBoxNumber++;
    Node* box = FindObjectByName("i_C__MailBox" + std::to_string(number));
    if (box && tappedBox && !tweens().isTweening(box)) {
        // The targets come from the tapped box, not from the one that moves. If the tapped box
        // sits at y 1 with an x angle of 10, the leaving box goes to y 3 and turns to 50.
        const float rise = tappedBox->localPosition().y + MAIL_BOX_RISE;
        const float tilt = tappedBox->localEulerAngles().x + MAIL_BOX_TILT;
        tweens().moveLocalY(box, rise, MAIL_BOX_MOVE_TIME).ease(Easing::InOutSine);
        tweens().rotateLocalAxis(box, Axis::X, tilt, MAIL_BOX_MOVE_TIME).ease(Easing::InOutSine);
        // Moving, tilting and shrinking run together. The box is disabled at the end of the
        // shrinking, and the callback holds handles because the room may be gone by then.
        tweens()
            .scaleLocal(box, 0.0f, MAIL_BOX_SHRINK_TIME)
            .ease(Easing::OutCubic)
            .delay(MAIL_BOX_SHRINK_DELAY)
            .onComplete([room = Handle<Room>(this), gone = Handle<Node>(box)] {
                if (room) room->SetEnableItem(gone.get(), false);
            });
    }
    // Compared after the increment: taking the box numbered MAIL_BOX_COUNT leaves the counter one
    // higher, and that same tap sets the trigger without waiting for the animation.
    if (removeMailBoxNumber > MAIL_BOX_COUNT) setLogicVar(T::AllBoxesRemoved, true);
}

// Turns one piece and then redraws the lamps from the puzzle's answer. Once Power is set further
// taps are ignored, so the finished wiring can't be broken.
void CourtyardRoomLogic::TurnWirePiece(Node* piece) {
    CWirePuzzleLogic* wires = WirePuzzleLogic.get();
    if (!wires || getLogicVar(T::Power)) return;
    // The answer has one flag per colour, in the order of COLOUR_LAMPS. That array needs an entry
    // for each index below COLOR_COUNT, or the loop would read past its end.
    const CWirePuzzleLogic::ColorStates& colours = wires->RotateWirePart(piece);
    bool powered = true;
    for (int colour = 0; colour < CWirePuzzleLogic::COLOR_COUNT; ++colour) {
        // Lamps are set both ways, so a turn that breaks a circuit puts its lamp out. With the
        // flags on, on, off, on three lamps burn and powered ends false; the loop still runs to
        // the end so that the fourth lamp is updated.
        SetEnableByName(COLOUR_LAMPS[colour], colours[colour]);
        powered = powered && colours[colour];
    }
    if (!powered) return;
    setLogicVar(T::Power, true);
    // These three objects share the Power row with the lamps in the visibility table; showing them
    // here spares the player a re-entry.
    ShowByName("i_C__PostLightOn");
    ShowByName("i_C__CamerasContainer");
    ShowByName("i_F__BiometricScanOnHolder");
    PlaySound(AudioList::ElectricityOn);
    wires->PlaySparks();
}

void CourtyardRoomLogic::ChangeProjectionBar(Node* bar) {
    CBiometricPuzzleLogic* bars = BiometricPuzzleLogic.get();
    // The order matters: ChangePartSize changes the bar as it answers, so it must come last, after
    // the checks for a missing or solved puzzle. Its true result is taken as solved.
    if (!bars || getLogicVar(T::Projection) || !bars->ChangePartSize(bar)) return;
    setLogicVar(T::Projection, true);
    ZoomToDefault();
    After(BASEMENT_DOOR_DELAY, [room = Handle<Room>(this)] {
        // The delayed step holds a handle to the room and does nothing if the room has gone in the
        // meantime.
        if (!room) return;
        room->setLogicVar(T::BasementOpen, true);
        room->PlayAnimation("OpenCourtyardDoorToBasement", false);
        room->ShowByName("TraceToBasement");
    });
}

// Serves both the terminal and a tap on the door with an item selected. An unlocked door just
// plays its opening, a wrong or missing card gives the hint and a beep, and the right card starts
// the unlocking that completions() finishes.
void CourtyardRoomLogic::UseDoorTerminal(Node* terminal) {
    // The door's row looks the terminal up by name, and that search may find nothing.
    if (!terminal) return;
    if (getLogicVar(T::PorchOpen)) {
        PlayAnimation("OpenCourtyardDoorToPorch", false);
        return;
    }
    if (!CheckItemFit(terminal, "TakeHardCodeCard", Words::local(Words::needKeyToDoorWords))) {
        hintFadeout(T::PorchOpen);
        PlaySound(AudioList::ErrorBeep);
        return;
    }
    setLogicVar(T::PorchOpen, true);  // the card is spent: a game closed meanwhile keeps the door unlocked
    // The card was taken from under the dumpster and its rule now hides it, so it is shown here
    // for the animation; the completion hides it again.
    ShowByName("i_C__TakeHardCodeCard");
    for (const char* light : GREEN_LIGHTS) ShowByName(light);
    // From the right view the zoom uses no horizontal offset, from the others the half one.
    ZoomInto(terminal, 5, CheckRoomRotation(View::RIGHT) ? 0 : static_cast<int>(ROOM_ZOOM_X_OFFSET::HALF), 0, false);
    PlayHeld("EnableHardCodeCard");
}

// --- animation completions: the first key the finished animation's name contains decides

const CompletionTable<Room>& CourtyardRoomLogic::completions() {
    static const CompletionTable<Room> table{
        {"EnableHardCodeCard",
         [](Room& room, const AnimationEnd&) {
             // The trace and the opening door wait for the card animation, though PorchOpen is
             // already set. After the next entry the visibility table shows the trace from that
             // trigger.
             room.ShowByName("TraceToPorch");
             room.HideByName("i_C__TakeHardCodeCard");
             room.ZoomToDefault();
             room.PlayAnimation("OpenCourtyardDoorToPorch", false);
         }},
        // Only the last push moves the dumpster clear of the keycard; the earlier ones report their own names.
        {LAST_DUMPSTER_PUSH, setTriggerOn(T::DumpsterMoved), CompletionRow::KeepState},
        {"UnlockGreenDumpster",
         [](Room& room, const AnimationEnd&) {
             // Clears away the cutter and the lock. On later entries their rules give the same
             // picture, since GreenUnlocked was set at the tap.
             room.HideByName("i_C__BoltCutter");
             room.HideByName("i_C__GreenDumpsterLock");
         }},
    };
    return table;
}

void CourtyardRoomLogic::readFields(FieldReader& reader) {
    RoomRoot::readFields(reader);
    // Both names begin with a capital in the data as in the class, and the strings must keep that
    // spelling to be found.
    reader.readComponent("WirePuzzleLogic", WirePuzzleLogic);
    reader.readComponent("BiometricPuzzleLogic", BiometricPuzzleLogic);
}

void CourtyardRoomLogic::remapReferences(const ReferenceMap& map) {
    // Keeps the two puzzle handles pointing at the right objects after remapping; a further handle
    // in readFields needs a line here too.
    map.remap(WirePuzzleLogic);
    map.remap(BiometricPuzzleLogic);
}

}  // namespace bl
