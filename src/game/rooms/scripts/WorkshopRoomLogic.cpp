// The workshop's room script: its visibility, tap and completion tables, the engine stand and the free points.
#include "game/rooms/scripts/WorkshopRoomLogic.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "game/core/RoomLogicKey.h"
#include "game/inventory/InventoryController.h"
#include "game/inventory/ResourcesModel.h"
#include "game/inventory/ShadeController.h"
#include "game/localisation/Words.h"
#include "game/puzzles/WLiftToolAdsLogic.h"
#include "game/rooms/BackgroundController.h"
#include "game/rooms/CompletionTable.h"
#include "game/rooms/RoomReactions.h"
#include "game/rooms/RoomViewController.h"
#include "game/rooms/TapTable.h"
#include "game/rooms/VisibilityRules.h"
#include "game/services/ServiceScript.h"
#include "game/ui/GameUIController.h"
#include "game/ui/MainMenuController.h"

namespace bl {
namespace {

using Room = WorkshopRoomLogic;
using View = ROOM_ROTATE_POSITIONS;

// The triggers this room reads and writes, named as the room's design names them.
namespace T {
// Drives a room whose progress sits in named logic variables: taps write them, and the visibility
// rules and handlers read them. A typical tap checks the selected item, sets a variable, shows a
// prop and starts an animation, and the completion table then clears the props and shows the
// outcome. The engine stand is recomputed from the variables on entry and after each mounted part.
// Free points and purchases arrive as game events between enterRoom and CloseRoom, which must stay
// a pair; the last free point dispatches the purchase event itself and so leads into
// unlockLiftTool.
constexpr const char* BoxOpen = RoomLogicKey::RED_BUTTON_BOX_OPEN;
constexpr const char* ButtonIn = RoomLogicKey::RED_BUTTON_INSERT;
constexpr const char* DoorOpen = RoomLogicKey::WORKSHOP_TO_COURTYARD_DOOR_UNLOCK;
constexpr const char* FirstStartGame = RoomLogicKey::FIRST_START_GAME;
constexpr const char* KeyLockerOpen = RoomLogicKey::BLUE_BOX_IS_UNLOCKED;
constexpr const char* CapsuleIn = RoomLogicKey::CHEMICAL_FLASK_INSERT;
constexpr const char* Water = RoomLogicKey::WATER_FLASK_APPLY;
constexpr const char* Reagent = RoomLogicKey::REAGENT_FLASK_APPLY;
constexpr const char* LatticeOff = RoomLogicKey::LATTICE_REMOVED;
constexpr const char* LiftToolEarned = RoomLogicKey::LTPURCHASE_ENABLE;
constexpr const char* CapsuleUsed = RoomLogicKey::CHEMICAL_REAGENT_APPLY;
constexpr const char* EngineInCar = RoomLogicKey::CAR_TIME_TENGINE_INSERT;
constexpr const char* DumpsterOpen = RoomLogicKey::GREEN_DUMPSTER_UNLOCKED;
constexpr const char* ValveStarIn = RoomLogicKey::VALVE_STAR_INSERT;
constexpr const char* CartridgeIn = RoomLogicKey::POLYBIUS_CARD_INSERT;
constexpr const char* LiftSettingsOpen = RoomLogicKey::LIFT_SETTINGS_IS_OPEN;
constexpr const char* LiftFixed = RoomLogicKey::LIFT_IS_FIXED;
constexpr const char* LabVisited = RoomLogicKey::LABARATORY_FIRST_VIZIT;
constexpr const char* BasementVisited = RoomLogicKey::BASEMENT_FIRST_VIZIT;

// Takes the digit as a character: '4' gives TimeEnginePart4Insert. The tap that mounts a part and
// UpdateTimeEnginePartsVisibility both build the name here, so one reads what the other wrote.
std::string enginePart(char n) { return std::string("TimeEnginePart") + n + "Insert"; }
}  // namespace T

// Parts count from 1, and the number is a single trailing digit in object and animation names.
// Beyond 9, lastCharacter and the '0' + n conversion would no longer work.
constexpr int ENGINE_PARTS = 6;
constexpr float CLOCK_MESSAGE_TIME = 2.0f;
constexpr float ENGINE_AD_DELAY = 0.6f;  // the interstitial after the engine is taken
constexpr float CLOSE_UP_RETURN_DELAY = 0.2f;
constexpr float CLOSE_UP_POLL = 0.1f;  // how often the congratulation checks that the close-up is back

GameModel& model() { return GameModel::Instance(); }

// No point is counted here; unlockFreePoint does that when its event arrives. As a free function
// it can also serve as the question's YesCallback without holding on to the room.
void askForFreePoint() {
    if (ServiceScript* services = ServiceScript::Instance()) services->ShowAwardAd(ResourcesModel::FREE_TOOL);
}

// Calling back() on an empty string is undefined, so an empty name gives a NUL character, which
// matches no part number.
char lastCharacter(const std::string& name) { return name.empty() ? '\0' : name.back(); }

}  // namespace

// --- entering the room: what is shown

const VisibilityRules& WorkshopRoomLogic::visibility() {
    // Most items show while they are neither held nor used up, and the variable set by their use
    // keeps them from reappearing once they have left the inventory. The never() row holds props
    // that tap and completion handlers show by name for a while. With the capsule in and only
    // water poured, the empty capsule and the water show together, the same pair afterMixing
    // shows, so rules and handler must change together.
    static const VisibilityRules rules{
        {"TraceToCourtyard", isSet(T::DoorOpen)},
        {{"i_C__TakeWaterFlask", "i_C__WaterFlask", "i_C__ChemicalReagent", "i_C__KeyFromBluebox",
          "i_C__RadioactiveFlaskMix"},
         never()},
        {"i_C__TakeRadioactiveFlaskEmpty", isSet(T::CapsuleIn) && !(isSet(T::Water) && isSet(T::Reagent))},
        {"i_C__RadioactiveFlaskWater", isSet(T::Water) && !isSet(T::Reagent)},
        {"i_C__RadioactiveFlaskReagent", isSet(T::Reagent) && !isSet(T::Water)},
        {"i_C__TakeRadioactiveFlaskFull",
         isSet(T::Water) && isSet(T::Reagent) && !isHeld("TakeRadioactiveFlaskFull") && !isSet(T::CapsuleUsed)},
        {"i_C__Screwdrive", !isHeld("Screwdrive") && !isSet(T::BoxOpen)},
        {{"i_C__ButtonBoxTop", "i_C__ButtonBoxBolt1", "i_C__ButtonBoxBolt2", "i_C__ButtonBoxBolt3",
          "i_C__ButtonBoxBolt4"},
         !isSet(T::BoxOpen)},
        {"i_C__GateButtonDItem", !isHeld("GateButtonDItem") && !isSet(T::ButtonIn)},
        {"i_L__GateButton", isSet(T::ButtonIn)},
        {"i_C__ButtonBox", !isSet(T::ButtonIn)},
        {"i_C__TakeEmptyFlask", !isHeld("TakeEmptyFlask") && !isHeld("TakeWaterFlask") && !isSet(T::Water)},
        {"i_B__TakeBoltCutter", !isHeld("TakeBoltCutter") && !isSet(T::DumpsterOpen)},
        {"i_F__CrowbarTool", !isHeld("CrowbarTool") && !isSet(T::LatticeOff)},
        {"i_C__TakeValveStar", !isHeld("TakeValveStar") && !isSet(T::ValveStarIn)},
        {"i_B__TakePolibiusCart", !isHeld("TakePolibiusCart") && !isSet(T::CartridgeIn)},
        {"i_B__Latice", !isSet(T::LatticeOff)},
        {"i_C__TakeLiftTool",
         !isHeld(ResourcesModel::LIFT_TOOL) && !isSet(T::LiftSettingsOpen) && isSet(T::LiftToolEarned)},
    };
    return rules;
}

namespace {

// --- the chemical mixer: the capsule first, then water and reagent in either order

void useMixer(Room& room, Node* mixer) {
    // Inserting the capsule uses up the whole tap; water or reagent needs another one.
    if (!room.getLogicVar(T::CapsuleIn)) {
        if (!room.CheckItemFitRoomText(mixer, "TakeRadioactiveFlaskEmpty", "RadioactiveFlaskHolder")) return;
        room.setLogicVar(T::CapsuleIn, true);
        room.ShowByName("i_C__TakeRadioactiveFlaskEmpty");
        room.PlayAnimation("FlaskHolderInsert", false);
        return;
    }
    bool water = room.getLogicVar(T::Water);
    bool reagent = room.getLogicVar(T::Reagent);
    // With both ingredients in, only the full capsule is left to collect. The test for held or
    // already used keeps it from being handed out a second time.
    if (water && reagent) {
        if (room.InventoryContains("TakeRadioactiveFlaskFull") || room.getLogicVar(T::CapsuleUsed)) {
            room.ShowRoomMessage("RadioactiveFlaskHolder", mixer);
            return;
        }
        room.ShowByName("i_C__TakeRadioactiveFlaskFull");
        room.TakeByName("i_C__TakeRadioactiveFlaskFull");
        return;
    }
    const std::string selected = room.SelectedItem();
    if (selected == "TakeWaterFlask") {
        room.RemoveSelectedItem();
        // The local flag is updated along with the stored variable because the choice of animation
        // at the end reads the local one. If the reagent is already in, pouring water makes both
        // true, so the mix prop shows and FlaskHolderAddFull plays; otherwise it is the water prop
        // and FlaskHolderAddHalf. The reagent branch mirrors this.
        room.setLogicVar(T::Water, water = true);
        room.ShowByName("i_C__TakeWaterFlask");
        room.ShowByName(reagent ? "i_C__RadioactiveFlaskMix" : "i_C__RadioactiveFlaskWater");
    } else if (selected == "TakeChemicalReagent") {
        room.RemoveSelectedItem();
        room.setLogicVar(T::Reagent, reagent = true);
        room.ShowByName("i_C__ChemicalReagent");
        room.ShowByName(water ? "i_C__RadioactiveFlaskMix" : "i_C__RadioactiveFlaskReagent");
    } else {
        // An empty hand is told that components are needed, any other item that it is wrong.
        // Returning here skips the pouring animation, and no variable has changed.
        room.ShowMessage(
            selected.empty() ? Words::local("ComponentsNeeded", room.roomName) : Words::local(Words::wrongItemWords),
            mixer);
        return;
    }
    // Both names contain FlaskHolderAdd, the key that leads to afterMixing. A name without it
    // would leave the pouring props standing.
    room.PlayHeld(water && reagent ? "FlaskHolderAddFull" : "FlaskHolderAddHalf");
}

}  // namespace

// --- taps: the first key the tapped name contains decides

const TapTable<Room>& WorkshopRoomLogic::taps() {
    // The table is built once and shared by every instance of the room, so reactions get the room
    // as an argument and must not capture one.
    static const TapTable<Room> table{
        {"i_C__ZXMonitor", onlyInView(View::RIGHT, sayRoomText())},
        {"i_B__GoldCup",
         [](Room&, const RoomTap&) {
             if (ServiceScript* services = ServiceScript::Instance()) services->OpenAchieveBoard();
         },
         TapRow::SearchOn},
        {"i_R__Board", closeUp()},
        {"i_C__LockersDoor2", toggleBool("TableDoor1State")},
        {"i_C__LockersDoor4", toggleBool("TableDoor2State")},
        {"i_C__WashingMachine", toggleBool("WMDoorState")},
        {"i_C__TableTopLamp", toggleBool("TopTableLampState")},
        {"i_C__Chair", toggleBool("MoveStoolState")},
        {"i_B__NeonSign", sayRoomText()},
        {"i_F__TableTopDevice2", sayRoomText()},
        {"i_F__Teblet", sayRoomText()},
        {"i_C__Flask1", sayRoomText()},
        {"i_R__WallClock",
         [](Room& room, const RoomTap& tap) {
             const DeviceTime now = Engine::current().platform().localTime();
             // Minutes are padded by hand, so five past nine reads 9:05 and not 9:5; the hour is
             // left unpadded.
             const std::string minute = (now.minute < 10 ? "0" : "") + std::to_string(now.minute);
             room.ShowMessage(Words::local("i_R__WallClock", room.roomName) + std::to_string(now.hour) + ":" + minute,
                              tap.object, CLOCK_MESSAGE_TIME);
         }},
        {"i_C__TableTopLocker", playState("OpenTopTableCrates")},
        {"i_C__Vice", toggleBool("TableViceState")},
        {"p_L__RedButtonPlace",
         [](Room& room, const RoomTap& tap) {
             // Once the button is mounted, the same place serves for pressing it. The door
             // variable is not set here but when PressRedButton ends.
             if (room.getLogicVar(T::ButtonIn)) {
                 room.PlayAnimation("PressRedButton", false);
                 return;
             }
             if (!room.CheckItemFitRoomText(tap.object, "GateButtonDItem", "p_L__RedButtonPlace")) return;
             room.setLogicVar(T::ButtonIn, true);  // the item is spent: a game closed meanwhile keeps it in
             room.ShowByName("i_L__GateButton");
             // The InsertRedButton completion zooms back out, so the animation name and its
             // completion row must stay matched or the view remains zoomed in.
             room.ZoomInto(tap.object, 5, 0, 0, false);
             room.PlayHeld("InsertRedButton");
         }},
        {"i_B__KeyLockerDoor",
         [](Room& room, const RoomTap&) {
             // The key is needed only once; after that each tap just swings the door.
             if (room.getLogicVar(T::KeyLockerOpen)) {
                 room.SwitchAnimationBool("KeyLockerDoorState");
                 return;
             }
             if (!room.CheckItemFitRoomText(room.FindObjectByName("i_B__KeyLocker"), "KeyFromBluebox",
                                            "i_B__KeyLockerDoor"))
                 return;
             room.setLogicVar(T::KeyLockerOpen, true);  // the key is spent: a game closed meanwhile keeps it open
             // The key is only a prop here: its visibility rule is never(), and the
             // UnlockKeyLockerDoor completion hides it again.
             room.ShowByName("i_C__KeyFromBluebox");
             room.PlayHeld("UnlockKeyLockerDoor");
         }},
        {"i_F__RackBox9", playState("MoveShelvesBox")},
        {"i_C__ButtonBoxTop",
         [](Room& room, const RoomTap& tap) {
             if (!room.CheckItemFitRoomText(tap.object, "Screwdrive", "i_C__ButtonBoxTop")) return;
             room.setLogicVar(T::BoxOpen, true);  // the screwdriver is spent: a game closed meanwhile keeps it open
             room.ShowByName("i_C__Screwdrive");
             room.PlayHeld("OpenRedButtonBox");
         }},
        {"i_C__CofeCap",
         [](Room& room, const RoomTap&) {
             if (room.CheckRoomRotation(View::RIGHT) && room.IsZoomed()) room.PlayHeld("TakeCoffeeCap");
         }},
        {"i_C__TimeEngineXRay",
         [](Room& room, const RoomTap& tap) {
             // The tapped ghost's number selects everything: i_C__TimeEngineXRay4 asks for
             // CarTimeEnginePart4, sets TimeEnginePart4Insert and plays InsertEnginePart4. The
             // mounting order is not checked here; it holds because
             // UpdateTimeEnginePartsVisibility shows only the ghosts whose turn has come.
             const char n = lastCharacter(tap.name);
             if (!room.CheckItemFitRoomText(tap.object, std::string("CarTimeEnginePart") + n, "CarTimeEnginePartNeed"))
                 return;
             room.setLogicVar(T::enginePart(n), true);  // the part is spent: a game closed meanwhile keeps it on
             room.ShowByName(std::string("i_C__TimeEnginePart") + n);
             room.PlayHeld(std::string("InsertEnginePart") + n);
         }},
        {"i_R__SinkPlace",
         [](Room& room, const RoomTap& tap) {
             // The empty flask stays in the hand until the full one takes its place at the end of the filling,
             // so a game closed meanwhile still has a flask.
             if (room.SelectedItem() != "TakeEmptyFlask") {
                 // Called only for what it tells the player; the selected item is already known
                 // not to be the empty flask, so the result is ignored.
                 room.CheckItemFitRoomText(tap.object, "TakeEmptyFlask", "i_R__SinkPlace");
                 return;
             }
             room.ZoomInto(tap.object, 4, static_cast<int>(ROOM_ZOOM_X_OFFSET::HALF),
                           static_cast<int>(ROOM_ZOOM_Y_OFFSET::TO_TOP));
             room.ShowByName("i_C__WaterFlask");
             room.PlayHeld("FillTheFlaskAnimation");
         }},
        {"i_C__RadioactiveFlaskHolder", [](Room& room, const RoomTap& tap) { useMixer(room, tap.object); }},
        {"i_B__Latice",
         [](Room& room, const RoomTap& tap) {
             if (!room.CheckItemFitRoomText(tap.object, "CrowbarTool", "i_B__Latice")) return;
             room.setLogicVar(T::LatticeOff, true);  // the crowbar is spent: a game closed meanwhile keeps it off
             // A prop of the animation: shown directly, whatever wall the view shows.
             if (Node* crowbar = room.FindObjectByName("i_F__CrowbarTool")) crowbar->setActive(true);
             // The OpenLattice completion hides both the grille and the crowbar prop when the
             // animation ends.
             room.PlayHeld("OpenLattice");
         }},
        {"i_C__BoxUnderTable", sayRoomText()},
        // Zoomed from the right-hand view; from the back one (the grille gone) the tap names the vent.
        {"p_B__LaticePlace",
         [](Room& room, const RoomTap& tap) {
             if (room.CheckRoomRotation(View::RIGHT))
                 zoomInto(6)(room, tap);
             else
                 room.ShowRoomMessage("i_B__Latice", tap.object);
         }},
        {"p_R__StartGameView", turnThenZoom(View::FRONT, TurnDirection::Right, 6)},
        {"p_B__KeyLockerPlace",
         [](Room& room, const RoomTap& tap) {
             room.ZoomInto(tap.object, 6.5f, room.CheckRoomRotation(View::BACK) ? 35 : 45);
         }},
        {"p_B__WorkPlace",
         [](Room& room, const RoomTap& tap) {
             // The zoom is passed as a callback because the room may have to turn first. By the
             // time it runs the room may be gone, hence the handle and its test.
             room.TurnThenZoom(tap.object, room.CheckRoomRotation(View::BACK), TurnDirection::Left,
                               [room = Handle<Room>(&room)](Node* place) {
                                   if (!room) return;
                                   room->ZoomInto(place, 4.8f, static_cast<int>(ROOM_ZOOM_X_OFFSET::HALF));
                                   // This zoom area is put out of the way while the work place is
                                   // zoomed; zoomBack enables it again, so the two belong
                                   // together.
                                   room->HideByName("p_R__StartGameView");
                               });
         }},
        {"i_C__GateButtonDItem",
         [](Room& room, const RoomTap& tap) {
             if (room.getLogicVar(T::BoxOpen)) room.TakeItemToInventory(tap.object, "");
         }},
        {"i_C__TakeEmptyFlask", takeIt(T::LabVisited)},
        {"i_B__TakeBoltCutter", takeIt()},
        {"i_F__CrowbarTool", takeIt()},
        {"i_C__TakeValveStar", takeIt(T::BasementVisited)},
        {"i_C__Screwdrive",
         [](Room& room, const RoomTap& tap) {
             // Once the box is open, this same object is shown as the prop of the opening
             // animation, and a tap on it must not return the spent screwdriver to the inventory.
             if (!room.getLogicVar(T::BoxOpen)) room.TakeItemToInventory(tap.object, "");
         }},
        {"i_C__TakeCarTimeEngine",
         [](Room& room, const RoomTap& tap) {
             // Part 3 is the last in the mounting order, so its variable means that the engine is
             // complete.
             if (!room.getLogicVar(RoomLogicKey::TEPART_3_INSERT)) return;
             room.TakeItemToInventory(tap.object, "");
             room.RequestInterstitial(ENGINE_AD_DELAY);
         }},
        {"i_B__TakePolibiusCart", takeIt()},
        {"i_C__TakeToolCatalog",
         [](Room& room, const RoomTap& tap) {
             room.ShowCloseUp(tap.object, "i_C__TakeToolCatalog");
             // The catalogue's animation state is switched on only while the lift tool is still to
             // be earned. It goes off again in shadeBackItemToRoom or, when the tool arrives, in
             // unlockLiftTool.
             if (!room.getLogicVar(T::LiftToolEarned)) room.SetAnimationBool("ToolCatalogState", true);
         }},
        {"i_C__TakeLiftTool",
         [](Room& room, const RoomTap& tap) {
             if (room.getLogicVar(T::LiftToolEarned) && !room.getLogicVar(T::LiftFixed))
                 room.TakeItemToInventory(tap.object, "");
         }},
        {"i_F__TakeWishMachine",
         [](Room& room, const RoomTap& tap) {
             room.ShowCloseUp(tap.object,
                              room.getLogicVar(T::LiftToolEarned) ? "i_F__TakeWishMachine" : "i_F__TakeWishMachine2");
         }},
        {"i_L__CourtyardFloorAtWorkshopMask",
         doorTo(ResourcesModel::LEVEL_COURTYARD_ROOM, T::DoorOpen, "OpenDoorToCoutyard")},
    };
    return table;
}

namespace {

// --- animation completions: the first key the finished animation's name contains decides

void afterMixing(Room& room, const AnimationEnd&) {
    // One handler serves the half and the full animation, because it reads the stored variables
    // and not the animation's name. Reagent alone shows the capsule with the reagent look; water
    // and reagent together show the full capsule, which the next tap on the holder collects.
    const bool water = room.getLogicVar(T::Water);
    const bool reagent = room.getLogicVar(T::Reagent);
    room.HideByName("i_C__TakeWaterFlask");
    room.HideByName("i_C__ChemicalReagent");
    room.HideByName("i_C__RadioactiveFlaskMix");
    if (water && reagent) room.ShowByName("i_C__TakeRadioactiveFlaskFull");
    if (!(water && reagent)) room.ShowByName("i_C__TakeRadioactiveFlaskEmpty");
    if (water && !reagent) room.ShowByName("i_C__RadioactiveFlaskWater");
    if (reagent && !water) room.ShowByName("i_C__RadioactiveFlaskReagent");
}

}  // namespace

const CompletionTable<Room>& WorkshopRoomLogic::completions() {
    // A key covers every animation whose name contains it: InsertEnginePart takes in all six
    // parts, and FlaskHolderAdd both pouring animations. A new animation that contains an existing
    // key would land in that row too.
    static const CompletionTable<Room> table{
        {"OpenRedButtonBox", {}},
        {"InsertRedButton", [](Room& room, const AnimationEnd&) { room.ZoomToDefault(); }},
        {"PressRedButton",
         [](Room& room, const AnimationEnd&) {
             // Only the first press sets the variables and shows the trace; every press then plays
             // the door's opening.
             if (!room.getLogicVar(T::DoorOpen)) {
                 room.setLogicVar(T::DoorOpen, true);
                 room.setLogicVar(T::FirstStartGame, true);
                 room.ShowByName("TraceToCourtyard");
             }
             room.PlayAnimation("OpenDoorToCoutyard", false);
         },
         CompletionRow::KeepState},
        {"TakeCoffeeCap", {}},
        {"UnlockKeyLockerDoor", [](Room& room, const AnimationEnd&) { room.HideByName("i_C__KeyFromBluebox"); }},
        {"InsertEnginePart",
         [](Room& room, const AnimationEnd& end) {
             // When InsertEnginePart4 ends, ghost 4 goes and the refresh shows part 4 mounted with
             // ghosts 5 and 6 next.
             const char n = lastCharacter(end.name);
             room.HideByName(std::string("i_C__TimeEngineXRay") + n);
             room.UpdateTimeEnginePartsVisibility();
         }},
        {"FillTheFlaskAnimation",
         [](Room& room, const AnimationEnd&) {
             room.HideByName("i_C__WaterFlask");
             room.ShowByName("i_C__TakeWaterFlask");
             room.ZoomToDefault();
             // The row is marked KeepState, so the handler pops the state itself, and it does so
             // before the flasks are exchanged.
             RoomRoot::PopState();
             // Taking the empty flask out first frees its place, so the full one fits even if the
             // inventory had no room left.
             if (InventoryController* bar = InventoryController::Instance()) bar->RemoveItemByName("TakeEmptyFlask");
             room.TakeByName("i_C__TakeWaterFlask");
         },
         CompletionRow::KeepState},
        {"FlaskHolderAdd", afterMixing},
        {"OpenLattice",
         [](Room& room, const AnimationEnd&) {
             room.HideByName("i_B__Latice");
             room.HideByName("i_F__CrowbarTool");
         }},
    };
    return table;
}

void WorkshopRoomLogic::readFields(FieldReader& reader) {
    RoomRoot::readFields(reader);
    reader.readComponent("liftToolAdsLogic", liftToolAdsLogic);
}

void WorkshopRoomLogic::remapReferences(const ReferenceMap& map) { map.remap(liftToolAdsLogic); }

void WorkshopRoomLogic::enterRoom() {
    // Both listeners are bound to this object. CloseRoom has to remove the same two, or a later
    // event would call into a room that is no longer there.
    GameEvent::AddEventListener(GameEvent::ON_MAKE_PURCHASE, GameEventDispatcher::bind<&Room::unlockLiftTool>(this));
    GameEvent::AddEventListener(GameEvent::ON_UNLOCK_FREE_POINT,
                                GameEventDispatcher::bind<&Room::unlockFreePoint>(this));
    if (model().IsFirstStart()) ZoomInto(FindObjectByName("p_R__StartGameView"), 7, 0, 0, false);
    UpdateTimeEnginePartsVisibility();
    // The count is kept in the model, so the device has to be brought up to date on entry even if
    // no point is won during this visit.
    if (WLiftToolAdsLogic* device = liftToolAdsLogic.get()) device->UpdateDeviceDisplay(model().FreeToolPoints());
}

void WorkshopRoomLogic::CloseRoom() {
    // A listener is identified by an equal binding, the same method on the same object as in
    // enterRoom; any listener added there needs its removal here.
    GameEvent::RemoveEventListener(GameEvent::ON_MAKE_PURCHASE, GameEventDispatcher::bind<&Room::unlockLiftTool>(this));
    GameEvent::RemoveEventListener(GameEvent::ON_UNLOCK_FREE_POINT,
                                   GameEventDispatcher::bind<&Room::unlockFreePoint>(this));
}

void WorkshopRoomLogic::shadeBackItemToRoom(const std::string& itemName) {
    if (nameHasKey(itemName, "i_C__TakeToolCatalog")) SetAnimationBool("ToolCatalogState", false);
}

void WorkshopRoomLogic::shadeTapOnItem(const std::string& itemName) {
    // Only this close-up reacts to the tap, and only until the lift tool is earned.
    if (!nameHasKey(itemName, "i_F__TakeWishMachine") || getLogicVar(T::LiftToolEarned)) return;
    PlaySound(AudioList::ClickInGame);
    // Before the first point the player is asked whether to go on; from one point upwards the tap
    // requests the ad at once.
    if (model().FreeToolPoints() != 0) {
        askForFreePoint();
        return;
    }
    QuestionContent question;
    question.Message = Words::local(Words::ShowAdFreePointQuestionWords);
    question.YesName = Words::local(Words::yesWords);
    question.NoName = Words::local(Words::noWords);
    question.YesCallback = askForFreePoint;
    AskQuestion(std::move(question));
}

void WorkshopRoomLogic::zoomBack(const std::string& itemName) {
    if (nameHasKey(itemName, "p_B__WorkPlace")) SetEnableByName("p_R__StartGameView", true);
}

// Rebuilds the stand from the logic variables and the inventory, relying on no earlier call. The
// cases are tested in order: an empty stand until the red button is in and part 1 is found, the
// finished engine once part 3 is mounted, and otherwise the mounted parts with the ghosts of those
// that may come next.
void WorkshopRoomLogic::UpdateTimeEnginePartsVisibility() {
    auto mounted = [this](int n) { return getLogicVar(T::enginePart(static_cast<char>('0' + n))); };
    auto showPart = [this](const char* kind, int n, bool visible) {
        SetEnableByName(std::string(kind) + std::to_string(n), visible);
    };
    auto hideAll = [&] {
        for (int n = 1; n <= ENGINE_PARTS; ++n) {
            showPart("i_C__TimeEnginePart", n, false);
            showPart("i_C__TimeEngineXRay", n, false);
        }
    };
    // Part 1 counts as found when it is held or mounted. Testing the inventory alone would empty
    // the stand as soon as the part was used.
    if (!getLogicVar(T::ButtonIn) || (!InventoryContains("CarTimeEnginePart1") && !mounted(1))) {
        SetEnableByName("i_C__TakeCarTimeEngine", false);
        hideAll();
        return;
    }
    if (mounted(3)) {
        hideAll();
        // The finished engine replaces all single parts, and it disappears too once it is held or
        // built into the car.
        SetEnableByName("i_C__TakeCarTimeEngine",
                        !InventoryContains("TakeCarTimeEngine") && !getLogicVar(T::EngineInCar));
        return;
    }
    SetEnableByName("i_C__TakeCarTimeEngine", false);
    for (int n = 1; n <= ENGINE_PARTS; ++n) showPart("i_C__TimeEnginePart", n, mounted(n));
    // The mounting order: 1, 4, then 5 and 6 in either order, then 2, then 3.
    const bool ghosts[ENGINE_PARTS + 1] = {
        false,
        !mounted(1),
        mounted(5) && mounted(6) && !mounted(2),
        mounted(2) && !mounted(3),
        mounted(1) && !mounted(4),
        mounted(4) && !mounted(5),
        mounted(4) && !mounted(6),
    };
    // Entry 0 is a filler so that the index equals the part number. With 1, 4 and 5 mounted only
    // ghost 6 shows; mounting 6 then brings up ghost 2.
    for (int n = 1; n <= ENGINE_PARTS; ++n) showPart("i_C__TimeEngineXRay", n, ghosts[n]);
}

GameEventData WorkshopRoomLogic::unlockFreePoint(GameEventData e) {
    const int points = model().FreeToolPoints();
    // One short of LAMP_COUNT, this point is the last: the tool is granted and the count is left
    // to unlockLiftTool, reached through the event below. Any earlier point is just added, so 2
    // becomes 3 in both the model and the device.
    if (points >= WLiftToolAdsLogic::LAMP_COUNT - 1) {
        // Set ahead of the dispatch so that whoever handles the event already finds the tool
        // earned; the tap on the tool requires this variable as well.
        setLogicVar(T::LiftToolEarned, true);
        GameEvent::DispatchEvent(GameEvent::ON_MAKE_PURCHASE, GameEventData::withName(ResourcesModel::LIFT_TOOL));
        congratulateOnLiftTool();
        PlaySound(AudioList::Powerup);
        return e;
    }
    PlaySound(AudioList::DeviceClick);
    model().SetFreeToolPoints(points + 1);
    if (WLiftToolAdsLogic* device = liftToolAdsLogic.get()) device->UpdateDeviceDisplay(points + 1);
    return e;
}

GameEventData WorkshopRoomLogic::unlockLiftTool(GameEventData e) {
    // A tool that is held or already used must not be handed out again if the event is repeated.
    if (InventoryContains(ResourcesModel::LIFT_TOOL) || getLogicVar(T::LiftSettingsOpen)) return e;
    SetEnableByName("i_C__TakeLiftTool", true);
    // On a first start the tool is only made visible; the close-up, the inventory and the points
    // stay as they are.
    if (model().IsFirstStart()) return e;
    After(CLOSE_UP_RETURN_DELAY, [room = Handle<Room>(this)] {
        if (room) room->SetAnimationBool("ToolCatalogState", false);
        // The player may have closed it already (a tap beside it); then there is nothing to return.
        if (ShadeController* shade = ShadeController::Instance(); shade && shade->isShowing()) shade->ReturnItem();
    });
    // With a full inventory the tool stays in the room, enabled above, and can be picked up later
    // with a tap.
    if (!InventoryIsFull()) TakeByName("i_C__TakeLiftTool");
    // Set outright and not raised by one, because unlockFreePoint dispatches the event with the
    // count still one short.
    model().SetFreeToolPoints(WLiftToolAdsLogic::LAMP_COUNT);
    if (WLiftToolAdsLogic* device = liftToolAdsLogic.get()) device->UpdateDeviceDisplay(WLiftToolAdsLogic::LAMP_COUNT);
    return e;
}

void WorkshopRoomLogic::congratulateOnLiftTool() {
    // The dialog pushes MenuState, and the close-up only returns in ShadeState: the dialog waits until
    // the «Free Tool» close-up has flown back.
    if (GameState::CurrentState() == GameStates::ShadeState) {
        // Reschedules itself every 0.1 until the state is no longer ShadeState, and stops quietly
        // if the room goes first. When called from unlockFreePoint the close-up is normally still
        // open, since unlockLiftTool returns it only after 0.2.
        After(CLOSE_UP_POLL, [room = Handle<Room>(this)] {
            if (room) room->congratulateOnLiftTool();
        });
        return;
    }
    QuestionContent notice;
    notice.Message = Words::local(Words::freeToolReceiveWord);
    notice.YesName = Words::local(Words::okWords);
    AskQuestion(std::move(notice));
}

}  // namespace bl
