// The porch bar's room script: its visibility, tap and completion tables, the card terminals and the lift.
#include "game/rooms/scripts/PorchBarRoomLogic.h"

#include <string>

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/RoomLogicKey.h"
#include "game/inventory/ResourcesModel.h"
#include "game/localisation/Words.h"
#include "game/puzzles/PLiftControllerLogic.h"
#include "game/puzzles/PLiftSettingsPuzzleLogic.h"
#include "game/puzzles/PPolybiusGameLogic.h"
#include "game/rooms/RoomReactions.h"
#include "game/rooms/RoomViewController.h"
#include "game/services/ServiceScript.h"

namespace bl {
namespace {

using Room = PorchBarRoomLogic;
using View = ROOM_ROTATE_POSITIONS;

// The triggers this room reads and writes, named as the room's design names them.
namespace T {
constexpr const char* StorageOpen = RoomLogicKey::PORCH_TO_STORAGE_DOOR_UNLOCK;
constexpr const char* Room103Open = RoomLogicKey::PORCH_TO_ROOM103_DOOR_UNLOCK;
constexpr const char* SettingsOpen = RoomLogicKey::LIFT_SETTINGS_IS_OPEN;
constexpr const char* LiftFixed = RoomLogicKey::LIFT_IS_FIXED;
constexpr const char* ChipIn = RoomLogicKey::VMAYO_COIN_INSERT;
constexpr const char* CartridgeIn = RoomLogicKey::POLYBIUS_CARD_INSERT;
constexpr const char* Room765Open = RoomLogicKey::PORCH_TO_ROOM412_DOOR_UNLOCK;
constexpr const char* Room588Open = RoomLogicKey::PORCH_TO_ROOM588_DOOR_UNLOCK;
constexpr const char* Room637Open = RoomLogicKey::PORCH_TO_ROOM637_DOOR_UNLOCK;
constexpr const char* DiamondInBasement = RoomLogicKey::VALVE_DIAMOND_INSERT;
constexpr const char* GarageOpen = RoomLogicKey::BAR_TO_GARAGE_DOOR_UNLOCK;
constexpr const char* CapsuleInWorkshop = RoomLogicKey::CHEMICAL_FLASK_INSERT;
constexpr const char* LampInBasement = RoomLogicKey::UVLAMP_INSERT;
constexpr const char* BasementVisited = RoomLogicKey::BASEMENT_FIRST_VIZIT;
// This script reads it but does not set it. While it is off, the room buttons, the mechanism's
// cover and the lift door turn the player away, whatever the state of the repair.
constexpr const char* LiftToolEarned = RoomLogicKey::LTPURCHASE_ENABLE;
}  // namespace T

constexpr float SETTINGS_AD_DELAY = 0.4f;
constexpr float LIFT_AD_DELAY = 2.0f;
constexpr int FULL = static_cast<int>(ROOM_ZOOM_X_OFFSET::FULL);
constexpr int HALF = static_cast<int>(ROOM_ZOOM_X_OFFSET::HALF);
constexpr int TO_BOTTOM = static_cast<int>(ROOM_ZOOM_Y_OFFSET::TO_BOTTOM);
constexpr int TO_TOP = static_cast<int>(ROOM_ZOOM_Y_OFFSET::TO_TOP);

// One keycard door: its trigger, card, the card shown in the terminal, its doorway lights, the card's
// insert animation and the door's own.
struct CardDoor {
    const char* trigger;
    const char* card;
    // Seen just while the insert animation runs: useCardTerminal shows it, cardInserted hides it,
    // and the visibility rules keep it hidden on entry.
    const char* cardObject;
    const char* greenLight;
    const char* redLight;
    const char* trace;
    // Its name must contain the matching key in completions(), since that is how the end of the
    // animation finds cardInserted.
    const char* insertAnimation;
    const char* doorAnimation;
    const char* terminal;
    const char* room;
};

// The values are matched to CardDoor's fields by position, and since all ten fields have the same
// type, a swapped pair would still compile.
const CardDoor STORAGE_DOOR{T::StorageOpen,
                            "TakeRoom102Card",
                            "i_L__TakeRoom102Card",
                            "i_L__ToStorageDoorwayGreenL",
                            "i_L__ToStorageDoorwayRedL",
                            "TraceToStorage",
                            "EnableCardStorageDoor",
                            "OpenPorchDoorToStorage",
                            "p_L__TpStorageDoorTerminal",
                            ResourcesModel::LEVEL_STORAGE_ROOM};
const CardDoor ROOM103_DOOR{T::Room103Open,
                            "TakeRoom103Card",
                            "i_L__TakeRoom103Card",
                            "i_L__ToRoomDoorwayGreenL",
                            "i_L__ToRoomDoorwayRedL",
                            "TraceToRoom103",
                            "EnableCardRoom103Door",
                            "OpenPorchDoorToRoom103",
                            "p_L__TpRoom103DoorTerminal",
                            ResourcesModel::LEVEL_APARTMENT_ROOM};

// This and the two lookups below may give null, so callers test the result before use; a missing
// puzzle then leaves its part of the room inactive.
PLiftControllerLogic* keypad(Room& room) { return room.liftControllerLogic.get(); }
PLiftSettingsPuzzleLogic* settings(Room& room) { return room.liftSettingsPuzzleLogic.get(); }
PPolybiusGameLogic* arcade(Room& room) { return room.ploybiusGameLogic.get(); }

// Does nothing while the cabinet has no cartridge. Called on entry and by the two catch-all tap
// rows, so that a game left running starts over when the player turns to something else.
void restartArcadeIfLoaded(Room& room) {
    if (room.getLogicVar(T::CartridgeIn))
        if (PPolybiusGameLogic* game = arcade(room)) game->RestartGame();
}

// The buttons stay hidden from entry until zoomOnArcade shows them, and zoomBack hides them again,
// so they can be pressed just while the cabinet is in close view.
void showArcadeButtons(Room& room, bool shown) {
    room.SetEnableByName("p_R__ArcadeAutomateButtonLeft", shown);
    room.SetEnableByName("p_R__ArcadeAutomateButtonRight", shown);
}

// The lift is out of order: its text at the tapped object, and the hint of the repair faded out.
void sayLiftBroken(Room& room, Node* target, bool withBeep) {
    room.ShowRoomMessage("BrokenLiftWord", target);
    room.hintFadeout(T::LiftFixed);
    if (withBeep) room.PlaySound(AudioList::ErrorBeep);
}

// Repeats, for a repair or a break during the visit, what visibility() decides on entry. The lamp
// pair and the error screen must follow the same rule there, or re-entering the room would show
// another state.
void showLiftWorking(Room& room, bool working) {
    room.SetEnableByName("i_B__LiftLampOn", working);
    room.SetEnableByName("i_B__LiftLampOff", !working);
    room.SetEnableByName("i_B__LiftControllerErrScreen", !working);
}

// --- the card terminals of the storage and the apartment doors

void useCardTerminal(Room& room, Node* terminal, const CardDoor& door) {
    if (room.getLogicVar(door.trigger)) {
        room.PlayAnimation(door.doorAnimation, false);
        return;
    }
    if (!room.CheckItemFit(terminal, door.card, Words::local(Words::needKeyToDoorWords))) {
        room.hintFadeout(door.trigger);
        return;
    }
    // The card is spent now, so the door counts as open now: a game closed while the card slides in keeps it.
    room.setLogicVar(door.trigger, true);
    room.ShowByName(door.cardObject);
    room.ShowByName(door.greenLight);
    room.HideByName(door.redLight);
    room.ZoomInto(room.FindObjectByName(door.terminal), 5, 0, 0, false);
    // The rest waits for the end of this animation: completions() then calls cardInserted, which
    // removes the card, zooms out and opens the door.
    room.PlayHeld(door.insertAnimation);
}

// Second half of useCardTerminal, run when the insert animation ends. The trigger is on by then,
// so setting it again changes nothing; the trace and the door's animation come here, after the
// card has gone in.
void cardInserted(Room& room, const CardDoor& door) {
    room.setLogicVar(door.trigger, true);
    room.ShowByName(door.trace);
    room.HideByName(door.cardObject);
    room.ZoomToDefault();
    room.PlayAnimation(door.doorAnimation, false);
}

// The order of the tests matters: an unlocked door lets the player through even with an item
// selected; a locked one tries the selected item in the terminal; with empty hands it answers as
// locked.
void throughCardDoor(Room& room, Node* door, const CardDoor& card) {
    if (room.getLogicVar(card.trigger)) {
        room.GoThroughDoor(door, card.room, "", card.doorAnimation);
        return;
    }
    // A keycard held out to the door goes into its terminal.
    if (!room.SelectedItem().empty()) {
        // The terminal is passed in place of the tapped door, so the check and its texts refer to
        // the terminal. A wrong item is turned down there as it is at a direct tap.
        useCardTerminal(room, room.FindObjectByName(card.terminal), card);
        return;
    }
    room.AnswerLockedDoor(door, card.trigger);
}

// --- the lift

void pressLiftKey(Room& room, Node* key) {
    if (!room.getLogicVar(T::LiftFixed)) {
        sayLiftBroken(room, key, true);
        return;
    }
    PLiftControllerLogic* pad = keypad(room);
    if (!pad) return;
    const bool opened = pad->KeyPress(key);
    // A key that opens nothing keeps the door open if a room is already selected: KeyPress false
    // with a room name left gives open, KeyPress false with an empty name closes it.
    room.SetLiftDoorOpen(opened || !pad->SelectedRoom().empty());
}

void pressRoomButton(Room& room, Node* button) {
    if (!room.getLogicVar(T::LiftToolEarned)) {
        room.ShowRoomMessage("BrokenLiftWord", button);
        return;
    }
    if (!room.getLogicVar(T::LiftFixed)) {
        sayLiftBroken(room, button, false);
        return;
    }
    PLiftControllerLogic* pad = keypad(room);
    if (!pad) return;
    // A dark button carries no room: it selects nothing and the door stays as it is.
    if (!pad->SelectRoom(button)) {
        room.SetLiftDoorOpen(false);
        room.PlaySound(AudioList::ErrorBeep);
        return;
    }
    room.SetLiftDoorOpen(true);
}

void openMechanism(Room& room, Node* cover) {
    // The trigger is on from the moment the tool is accepted, so further taps on the cover during
    // the opening animation end here as well.
    if (room.getLogicVar(T::SettingsOpen)) return;
    if (!room.getLogicVar(T::LiftToolEarned)) {
        room.ShowRoomMessage("i_B__LiftMechanismCap", cover);
        return;
    }
    if (!room.CheckItemFitRoomText(cover, ResourcesModel::LIFT_TOOL, "i_B__LiftMechanismCap")) return;
    room.setLogicVar(T::SettingsOpen, true);  // the tool is spent: a game closed meanwhile keeps the cover open
    room.ShowByName("i_C__LiftTool");
    room.PlayHeld("OpenLiftSettings");
}

// Turning a handle can repair the lift or break it again. RotateHandle returning true counts as
// the solution reached; for false, the mechanism's value tells an ignored tap from a turn away
// from the solution.
void turnSettingsHandle(Room& room, Node* handle) {
    if (!room.getLogicVar(T::SettingsOpen)) return;
    PLiftSettingsPuzzleLogic* mechanism = settings(room);
    if (!mechanism) return;
    // The chosen room is dropped and the door shut before the turn, so a lift whose settings are
    // being changed cannot stand open toward a room.
    if (room.LiftDoorIsOpen()) {
        if (PLiftControllerLogic* pad = keypad(room)) pad->SelectRoom(nullptr);
        room.SetLiftDoorOpen(false);
    }
    if (mechanism->RotateHandle(handle)) {
        room.setLogicVar(T::LiftFixed, true);
        showLiftWorking(room, true);
        room.RequestInterstitial(SETTINGS_AD_DELAY);
        return;
    }
    // A tap during a turn is ignored and leaves the value where it was.
    if (mechanism->currentValue == PLiftSettingsPuzzleLogic::solvedValue || !room.getLogicVar(T::LiftFixed)) return;
    // A working lift has been turned off its solution: the trigger, the lamps and the keypad go
    // back to the broken state together, and enterLift refuses again until the next repair.
    room.setLogicVar(T::LiftFixed, false);
    showLiftWorking(room, false);
    if (PLiftControllerLogic* pad = keypad(room)) pad->ResetController();
}

// Checks run from the lift itself to the goal: working and earned, then a room chosen, then that
// room enterable. The first that fails gives its answer and leaves the player here.
void enterLift(Room& room, Node* door) {
    if (!room.getLogicVar(T::LiftFixed) || !room.getLogicVar(T::LiftToolEarned)) {
        sayLiftBroken(room, door, true);
        return;
    }
    PLiftControllerLogic* pad = keypad(room);
    const std::string destination = pad ? pad->SelectedRoom() : std::string();
    if (destination.empty()) {
        room.ShowRoomMessage("LiftSelectRoomWord", door);
        return;
    }
    RoomViewController* view = RoomViewController::Instance();
    // A room that is not built yet answers like a locked door, and the player stays.
    if (!view || !view->CanEnterRoom(destination)) {
        room.AnswerLockedDoor(door, "");
        return;
    }
    room.SetLiftDoorOpen(true);
    if (!room.GoThroughDoor(door, destination, "", "")) return;
    room.PlaySound(AudioList::LiftMove);
    RoomRoot::RequestInterstitialAfterLeaving(LIFT_AD_DELAY);
}

// --- the arcade cabinet

void pressArcadeButton(Room& room, Node* button) {
    // Once the cartridge is in, presses go to the game. Before that a button serves as the slot:
    // it takes the cartridge or tells what is needed.
    if (room.getLogicVar(T::CartridgeIn)) {
        if (PPolybiusGameLogic* game = arcade(room)) game->OnButtonPress(button);
        return;
    }
    if (!room.CheckItemFitRoomText(button, "TakePolibiusCart", "PolybiusActivateNeed")) return;
    room.setLogicVar(T::CartridgeIn, true);
    // The same swap as in visibility(): the strings and the cursor go and the game holder comes.
    // Both places must agree, or the next entry would show another screen.
    room.HideByName("i_R__PolybiusArcadeStrings");
    room.HideByName("i_R__PolybiusArcadeCursor");
    room.ShowByName("i_R__PolybiusGameHolder");
    room.PlaySound(AudioList::InsertItem);
    if (PPolybiusGameLogic* game = arcade(room)) game->RestartGame();
}

// Pairs with zoomBack, which undoes the two lasting changes made here: the shown buttons and the
// game's focus.
void zoomOnArcade(Room& room, Node* place) {
    room.ZoomInto(place, 8, FULL);
    showArcadeButtons(room, true);
    room.hintFadeout(T::CartridgeIn);
    if (PPolybiusGameLogic* game = arcade(room)) game->FocusOnGame = true;
}

}  // namespace

// --- entering the room: what is shown

const VisibilityRules& PorchBarRoomLogic::visibility() {
    // Pieces under never() start hidden and are brought out later by this script. A find is shown
    // while it is neither held nor used: the garage card goes when it enters the inventory, and
    // GarageOpen keeps it away after it has been spent.
    static const VisibilityRules rules{
        {{"p_R__ArcadeAutomateButtonLeft", "p_R__ArcadeAutomateButtonRight"}, never()},
        {{"TraceToStorage", "i_L__ToStorageDoorwayGreenL"}, isSet(T::StorageOpen)},
        {"i_L__ToStorageDoorwayRedL", !isSet(T::StorageOpen)},
        {"i_L__TakeRoom102Card", never()},
        {{"TraceToRoom103", "i_L__ToRoomDoorwayGreenL"}, isSet(T::Room103Open)},
        {"i_L__ToRoomDoorwayRedL", !isSet(T::Room103Open)},
        {{"i_L__TakeRoom103Card", "TraceToRooms", "i_F__BarmenCoin"}, never()},
        {"i_F__TakeValveDiamond", !isHeld("TakeValveDiamond") && !isSet(T::DiamondInBasement)},
        {{"i_R__TakeGarageCard", "p_R__GarageCardPlace"}, !isHeld("TakeGarageCard") && !isSet(T::GarageOpen)},
        {"i_F__TakeRadioactiveFlaskEmpty", !isHeld("TakeRadioactiveFlaskEmpty") && !isSet(T::CapsuleInWorkshop)},
        {"i_F__TakeUFLamp", !isHeld("TakeUFLamp") && !isSet(T::LampInBasement)},
        {"i_C__LiftTool", isSet(T::SettingsOpen) && isSet(T::LiftToolEarned)},
        {"i_B__LiftLampOn", isSet(T::LiftFixed)},
        {{"i_B__LiftLampOff", "i_B__LiftControllerErrScreen"}, !isSet(T::LiftFixed)},
        // Room 765 is reached with the names of its room asset, Room412Room.
        {"i_B__LiftCtrl412On", isSet(T::Room765Open)},
        {"i_B__LiftCtrl412Off", !isSet(T::Room765Open)},
        {"i_B__LiftCtrl588On", isSet(T::Room588Open)},
        {"i_B__LiftCtrl588Off", !isSet(T::Room588Open)},
        {"i_B__LiftCtrl637On", isSet(T::Room637Open)},
        {"i_B__LiftCtrl637Off", !isSet(T::Room637Open)},
        {{"i_R__PolybiusArcadeStrings", "i_R__PolybiusArcadeCursor"}, !isSet(T::CartridgeIn)},
        {"i_R__PolybiusGameHolder", isSet(T::CartridgeIn)},
    };
    return rules;
}

void PorchBarRoomLogic::enterRoom() {
    if (getLogicVar(T::SettingsOpen)) PlayAnimation("OpenLiftSettings", true);
    if (PLiftControllerLogic* pad = liftControllerLogic.get()) pad->ResetController();
    // A repaired lift keeps its handles where the room places them, in their solution.
    if (!getLogicVar(T::LiftFixed))
        if (PLiftSettingsPuzzleLogic* mechanism = liftSettingsPuzzleLogic.get()) mechanism->ResetPuzzle();
    if (getLogicVar(T::ChipIn)) PlayAnimation("VmayoButtonsFlash2", false);
    restartArcadeIfLoaded(*this);
}

// --- taps: the first key the tapped name contains decides

const TapTable<Room>& PorchBarRoomLogic::taps() {
    // Rows are tried from the top, so their order is part of the logic. A tap on
    // i_B__PorchLiftMack fits none of the object rows, meets the i_ row, which restarts the arcade
    // and searches on, and ends at enterLift. A new row above the two catch-alls leaves a running
    // game alone; one placed below them restarts it first.
    static const TapTable<Room> table{
        {"p_R__ArcadeAutomateButton", [](Room& room, const RoomTap& tap) { pressArcadeButton(room, tap.object); }},
        {"i_R__PolybiusLeadBord",
         [](Room&, const RoomTap&) {
             if (ServiceScript* services = ServiceScript::Instance()) services->OpenLeaderBoard();
         }},
        {"p_C__JunkPlace", sayRoomText()},
        {"i_F__MetalCabinetDoor", toggleBool("LockerDoorState")},
        {"p_F__TpCourtyardDoorTerminal", playState("OpenPorchDoorToCourtyard")},
        {"p_R__TpBarDoorTerminal", playState("OpenPorchDoorToBar")},
        {"p_L__TpRoom103DoorTerminal",
         [](Room& room, const RoomTap& tap) { useCardTerminal(room, tap.object, ROOM103_DOOR); }},
        {"p_L__TpStorageDoorTerminal",
         [](Room& room, const RoomTap& tap) { useCardTerminal(room, tap.object, STORAGE_DOOR); }},
        {"i_B__LiftControllerKey", [](Room& room, const RoomTap& tap) { pressLiftKey(room, tap.object); }},
        {"i_B__LiftCtrl", [](Room& room, const RoomTap& tap) { pressRoomButton(room, tap.object); }},
        {"i_B__LiftMechanismCap", [](Room& room, const RoomTap& tap) { openMechanism(room, tap.object); }},
        {"i_B__LiftMechanismHandle", [](Room& room, const RoomTap& tap) { turnSettingsHandle(room, tap.object); }},
        {"p_L__MoreThen3Place", sayRoomText()},
        {"i_F__FoodMachineEnable",
         [](Room& room, const RoomTap& tap) {
             if (!room.CheckItemFitRoomText(tap.object, "TakeBarmenCoin", "CoinNeeded")) {
                 room.hintFadeout(T::ChipIn);
                 return;
             }
             room.setLogicVar(T::ChipIn, true);  // the chip is spent: a game closed meanwhile keeps the capsule
             room.ShowByName("i_F__BarmenCoin");
             room.PlayHeld("VmayoInsertCoin");
         }},
        {"p_F__VmayoSidePlace",
         [](Room& room, const RoomTap& tap) {
             room.ZoomInto(tap.object, 2.2f, room.CheckRoomRotation(View::FRONT) ? FULL : HALF, TO_BOTTOM);
         }},
        {"p_R__ArcadeAutomatePlace", [](Room& room, const RoomTap& tap) { zoomOnArcade(room, tap.object); }},
        {"p_B__LiftMechanismPlace",
         [](Room& room, const RoomTap& tap) {
             // An open cover gets zoom 9.5 with offsets to bring the handles into view; a closed
             // one, which is itself the thing to tap, gets 5.
             if (room.getLogicVar(T::SettingsOpen))
                 room.ZoomInto(tap.object, 9.5f, FULL, TO_BOTTOM);
             else
                 room.ZoomInto(tap.object, 5);
             if (!room.getLogicVar(T::LiftFixed))
                 room.hintFadeout(T::LiftFixed);
             else
                 room.ShowRoomMessage("DoNotchangeSettings", room.FindObjectByName("i_B__LiftMechanismArrow"));
         }},
        {"p_B__LiftControllerPlace",
         [](Room& room, const RoomTap& tap) {
             room.ZoomInto(tap.object, 9, room.CheckRoomRotation(View::BACK) ? FULL : HALF, TO_BOTTOM);
             // The hints for the three rooms are left alone while the lift is broken, since the
             // keypad accepts nothing then.
             if (!room.getLogicVar(T::LiftFixed)) return;
             for (const char* hint : {T::Room765Open, T::Room588Open, T::Room637Open}) room.hintFadeout(hint);
         }},
        {"p_R__GarageCardPlace", zoomInto(6, 0, TO_TOP)},
        {"i_F__TakeValveDiamond", takeIt(T::BasementVisited)},
        {"i_F__TakeUFLamp", takeIt(T::BasementVisited)},
        {"i_F__TakeRadioactiveFlaskEmpty",
         [](Room& room, const RoomTap& tap) {
             // The flask can be seen from the start but is released by the coin; a tap before that
             // does nothing.
             if (room.getLogicVar(T::ChipIn)) room.TakeItemToInventory(tap.object, "");
         }},
        {"i_R__TakeGarageCard", takeIt()},
        // Anything else sends the arcade game back to its attract screen, then the doors answer.
        {"i_", [](Room& room, const RoomTap&) { restartArcadeIfLoaded(room); }, TapRow::SearchOn},
        {"p_", [](Room& room, const RoomTap&) { restartArcadeIfLoaded(room); }, TapRow::SearchOn},
        {"i_F__CourtyardFloorAtPorchMask",
         doorTo(ResourcesModel::LEVEL_COURTYARD_ROOM, "", "OpenPorchDoorToCourtyard")},
        {"i_L__StorageFloorAtPorchMask",
         [](Room& room, const RoomTap& tap) { throughCardDoor(room, tap.object, STORAGE_DOOR); }},
        {"i_L__RoomFloorAtPorchMask",
         [](Room& room, const RoomTap& tap) { throughCardDoor(room, tap.object, ROOM103_DOOR); }},
        {"i_R__BarFloorAtPorchMask", doorTo(ResourcesModel::LEVEL_HARDCODEBAR_ROOM, "", "OpenPorchDoorToBar")},
        {"i_B__PorchLiftMack", [](Room& room, const RoomTap& tap) { enterLift(room, tap.object); }},
    };
    return table;
}

// --- animation completions: the first key the finished animation's name contains decides

const CompletionTable<Room>& PorchBarRoomLogic::completions() {
    // Finishes the sequences begun by taps. The triggers set here are already on from the tap, so
    // these rows matter for what is shown: the card or coin hidden, the view zoomed out, the door
    // opened.
    static const CompletionTable<Room> table{
        {"EnableCardStorageDoor", [](Room& room, const AnimationEnd&) { cardInserted(room, STORAGE_DOOR); }},
        {"EnableCardRoom103Door", [](Room& room, const AnimationEnd&) { cardInserted(room, ROOM103_DOOR); }},
        {"OpenLiftSettings",
         [](Room& room, const AnimationEnd&) {
             room.setLogicVar(T::SettingsOpen, true);
             room.ZoomToDefault();
         }},
        {"VmayoInsertCoin",
         [](Room& room, const AnimationEnd&) {
             room.setLogicVar(T::ChipIn, true);
             room.HideByName("i_F__BarmenCoin");
         }},
    };
    return table;
}

void PorchBarRoomLogic::readFields(FieldReader& reader) {
    RoomRoot::readFields(reader);
    reader.readComponent("liftControllerLogic", liftControllerLogic);
    reader.readComponent("liftSettingsPuzzleLogic", liftSettingsPuzzleLogic);
    reader.readComponent("ploybiusGameLogic", ploybiusGameLogic);
}

// Handles that readFields fills are listed here one by one; a new one must be added in both
// places, or it would miss the remapping.
void PorchBarRoomLogic::remapReferences(const ReferenceMap& map) {
    map.remap(liftControllerLogic);
    map.remap(liftSettingsPuzzleLogic);
    map.remap(ploybiusGameLogic);
}

// Leaving another place needs nothing undone here. For the cabinet, the buttons go and the game
// loses its focus, the reverse of zoomOnArcade.
void PorchBarRoomLogic::zoomBack(const std::string& itemName) {
    if (!nameHasKey(itemName, "p_R__ArcadeAutomatePlace")) return;
    showArcadeButtons(*this, false);
    if (PPolybiusGameLogic* game = ploybiusGameLogic.get()) game->FocusOnGame = false;
}

// The animation, the trace behind the door and the flag change together here, so they cannot drift
// apart. turnSettingsHandle relies on the flag to know whether a selection has to be dropped.
void PorchBarRoomLogic::SetLiftDoorOpen(bool open) {
    SetAnimationBool("LiftDoorState", open);
    SetEnableByName("TraceToRooms", open);
    liftDoorIsOpen = open;
}

}  // namespace bl
