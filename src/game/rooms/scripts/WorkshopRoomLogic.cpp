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

std::string enginePart(char n) { return std::string("TimeEnginePart") + n + "Insert"; }
}  // namespace T

constexpr int ENGINE_PARTS = 6;
constexpr float TURN_WAIT = 0.65f;  // a turn of the view, before a zoom that needs it
constexpr float CLOCK_MESSAGE_TIME = 2.0f;
constexpr float ENGINE_AD_DELAY = 0.6f;  // the interstitial after the engine is taken
constexpr float CLOSE_UP_RETURN_DELAY = 0.2f;
constexpr float CLOSE_UP_POLL = 0.1f;  // how often the congratulation checks that the close-up is back

// --- calls into the other controllers; each does nothing while its controller is not in the scene

TweenSystem& tweens() { return Engine::current().tweens(); }
GameModel& model() { return GameModel::Instance(); }

void zoomTo(Node* place, float factor, int xRotation = 0, int yRotation = 0, bool showBackButton = true) {
    RoomViewController* view = RoomViewController::Instance();
    if (!view || !place) return;
    RoomZoomProperties zoom;
    zoom.zoomObject = place;
    zoom.zoomFactor = factor;
    zoom.xRotation = static_cast<ROOM_ZOOM_X_OFFSET>(xRotation);
    zoom.yRotation = static_cast<ROOM_ZOOM_Y_OFFSET>(yRotation);
    zoom.showBackButton = showBackButton;
    view->ZoomArea(zoom);
}

void zoomBackOut() {
    if (RoomViewController* view = RoomViewController::Instance()) view->ZoomToDefault();
}

bool isZoomed() {
    const RoomViewController* view = RoomViewController::Instance();
    return view && view->IsZoomed();
}

void closeUp(Node* object, const std::string& caption) {
    if (ShadeController* shade = ShadeController::Instance())
        shade->SetItem(object, ShadeController::LOOK_TO_TOP, caption);
}

void ask(QuestionContent question) {
    if (MainMenuController* menu = MainMenuController::Instance()) menu->ShowQuestion(std::move(question));
}

void askForFreePoint() {
    if (ServiceScript* services = ServiceScript::Instance()) services->ShowAwardAd(ResourcesModel::FREE_TOOL);
}

void turnRight() {
    if (GameUIController* controls = GameUIController::Instance()) controls->onRotateRoomToRight();
}

void turnLeft() {
    if (GameUIController* controls = GameUIController::Instance()) controls->onRotateRoomToLeft();
}

bool inventoryFull() {
    const InventoryController* bar = InventoryController::Instance();
    return bar && bar->IsFull();
}

std::string selectedItem() {
    const InventoryController* bar = InventoryController::Instance();
    return bar ? bar->SelectedItemName() : std::string();
}

void removeSelectedItem() {
    if (InventoryController* bar = InventoryController::Instance()) bar->RemoveSelectedItem();
}

// --- small pieces the tables are made of

// The room base's item check, with the room's own text for an empty hand.
bool fits(Room& room, Node* target, std::string_view item, std::string_view roomText) {
    return room.CheckItemFit(target, item, Words::local(roomText, room.roomName));
}

void show(Room& room, std::string_view name) { room.SetEnableByName(name, true); }
void hide(Room& room, std::string_view name) { room.SetEnableByName(name, false); }

void takeByName(Room& room, std::string_view name) { room.TakeItemToInventory(room.FindObjectByName(name), ""); }

// A scripted animation: it plays and holds the room until its completion pops the state.
void playHeld(Room& room, std::string_view state) {
    room.PlayAnimation(state, false);
    RoomRoot::PushAnimationState();
}

// A zoom that first turns the view when the place is seen from the wrong side; the wait is a delayed
// call owned by the place, so a second tap while it runs finds the place busy and is ignored.
template <class Zoom>
void turnThenZoom(Node* place, bool turn, void (*turnView)(), Zoom zoom) {
    if (tweens().isTweening(place)) return;
    if (turn) turnView();
    tweens().delayedCall(
        turn ? TURN_WAIT : 0.0f, [zoom, target = Handle<Node>(place)] { zoom(target.get()); }, place);
}

char lastCharacter(const std::string& name) { return name.empty() ? '\0' : name.back(); }

// --- entering the room: what is shown

const VisibilityRules& visibility() {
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

// --- the chemical mixer: the capsule first, then water and reagent in either order

void useMixer(Room& room, Node* mixer) {
    if (!room.getLogicVar(T::CapsuleIn)) {
        if (!fits(room, mixer, "TakeRadioactiveFlaskEmpty", "RadioactiveFlaskHolder")) return;
        room.setLogicVar(T::CapsuleIn, true);
        show(room, "i_C__TakeRadioactiveFlaskEmpty");
        room.PlayAnimation("FlaskHolderInsert", false);
        return;
    }
    bool water = room.getLogicVar(T::Water);
    bool reagent = room.getLogicVar(T::Reagent);
    if (water && reagent) {
        if (room.InventoryContains("TakeRadioactiveFlaskFull") || room.getLogicVar(T::CapsuleUsed)) {
            room.ShowRoomMessage("RadioactiveFlaskHolder", mixer);
            return;
        }
        show(room, "i_C__TakeRadioactiveFlaskFull");
        takeByName(room, "i_C__TakeRadioactiveFlaskFull");
        return;
    }
    const std::string selected = selectedItem();
    if (selected == "TakeWaterFlask") {
        removeSelectedItem();
        room.setLogicVar(T::Water, water = true);
        show(room, "i_C__TakeWaterFlask");
        show(room, reagent ? "i_C__RadioactiveFlaskMix" : "i_C__RadioactiveFlaskWater");
    } else if (selected == "TakeChemicalReagent") {
        removeSelectedItem();
        room.setLogicVar(T::Reagent, reagent = true);
        show(room, "i_C__ChemicalReagent");
        show(room, water ? "i_C__RadioactiveFlaskMix" : "i_C__RadioactiveFlaskReagent");
    } else {
        room.ShowMessage(
            selected.empty() ? Words::local("ComponentsNeeded", room.roomName) : Words::local(Words::wrongItemWords),
            mixer);
        return;
    }
    playHeld(room, water && reagent ? "FlaskHolderAddFull" : "FlaskHolderAddHalf");
}

// --- taps: the first key the tapped name contains decides

const TapTable<Room>& taps() {
    static const TapTable<Room> table{
        {"i_C__ZXMonitor", onlyInView(View::RIGHT, sayRoomText())},
        {"i_B__GoldCup",
         [](Room&, const RoomTap&) {
             if (ServiceScript* services = ServiceScript::Instance()) services->OpenAchieveBoard();
         },
         TapRow::SearchOn},
        {"i_R__Board", [](Room&, const RoomTap& tap) { closeUp(tap.object, ""); }},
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
             const std::string minute = (now.minute < 10 ? "0" : "") + std::to_string(now.minute);
             room.ShowMessage(Words::local("i_R__WallClock", room.roomName) + std::to_string(now.hour) + ":" + minute,
                              tap.object, CLOCK_MESSAGE_TIME);
         }},
        {"i_C__TableTopLocker", playState("OpenTopTableCrates")},
        {"i_C__Vice", toggleBool("TableViceState")},
        {"p_L__RedButtonPlace",
         [](Room& room, const RoomTap& tap) {
             if (room.getLogicVar(T::ButtonIn)) {
                 room.PlayAnimation("PressRedButton", false);
                 return;
             }
             if (!fits(room, tap.object, "GateButtonDItem", "p_L__RedButtonPlace")) return;
             show(room, "i_L__GateButton");
             room.PlayAnimation("InsertRedButton", false);
             zoomTo(tap.object, 5, 0, 0, false);
             RoomRoot::PushAnimationState();
         }},
        {"i_B__KeyLockerDoor",
         [](Room& room, const RoomTap&) {
             if (room.getLogicVar(T::KeyLockerOpen)) {
                 room.SwitchAnimationBool("KeyLockerDoorState");
                 return;
             }
             if (!fits(room, room.FindObjectByName("i_B__KeyLocker"), "KeyFromBluebox", "i_B__KeyLockerDoor")) return;
             room.PlayAnimation("UnlockKeyLockerDoor", false);
             show(room, "i_C__KeyFromBluebox");
             RoomRoot::PushAnimationState();
         }},
        {"i_F__RackBox9", playState("MoveShelvesBox")},
        {"i_C__ButtonBoxTop",
         [](Room& room, const RoomTap& tap) {
             if (!fits(room, tap.object, "Screwdrive", "i_C__ButtonBoxTop")) return;
             show(room, "i_C__Screwdrive");
             playHeld(room, "OpenRedButtonBox");
         }},
        {"i_C__CofeCap",
         [](Room& room, const RoomTap&) {
             if (room.CheckRoomRotation(View::RIGHT) && isZoomed()) playHeld(room, "TakeCoffeeCap");
         }},
        {"i_C__TimeEngineXRay",
         [](Room& room, const RoomTap& tap) {
             const char n = lastCharacter(tap.name);
             if (!fits(room, tap.object, std::string("CarTimeEnginePart") + n, "CarTimeEnginePartNeed")) return;
             show(room, std::string("i_C__TimeEnginePart") + n);
             playHeld(room, std::string("InsertEnginePart") + n);
         }},
        {"i_R__SinkPlace",
         [](Room& room, const RoomTap& tap) {
             if (!fits(room, tap.object, "TakeEmptyFlask", "i_R__SinkPlace")) return;
             zoomTo(tap.object, 4, static_cast<int>(ROOM_ZOOM_X_OFFSET::HALF),
                    static_cast<int>(ROOM_ZOOM_Y_OFFSET::TO_TOP));
             show(room, "i_C__WaterFlask");
             playHeld(room, "FillTheFlaskAnimation");
         }},
        {"i_C__RadioactiveFlaskHolder", [](Room& room, const RoomTap& tap) { useMixer(room, tap.object); }},
        {"i_B__Latice",
         [](Room& room, const RoomTap& tap) {
             if (!fits(room, tap.object, "CrowbarTool", "i_B__Latice")) return;
             // A prop of the animation: shown directly, whatever wall the view shows.
             if (Node* crowbar = room.FindObjectByName("i_F__CrowbarTool")) crowbar->setActive(true);
             playHeld(room, "OpenLattice");
         }},
        {"i_C__BoxUnderTable", sayRoomText()},
        {"p_B__LaticePlace", onlyInView(View::RIGHT, zoomInto(6))},
        {"p_R__StartGameView",
         [](Room& room, const RoomTap& tap) {
             turnThenZoom(tap.object, room.CheckRoomRotation(View::FRONT), turnRight,
                          [](Node* place) { zoomTo(place, 6); });
         }},
        {"p_B__KeyLockerPlace",
         [](Room& room, const RoomTap& tap) {
             zoomTo(tap.object, 6.5f, room.CheckRoomRotation(View::BACK) ? 35 : 45);
         }},
        {"p_B__WorkPlace",
         [](Room& room, const RoomTap& tap) {
             turnThenZoom(tap.object, room.CheckRoomRotation(View::BACK), turnLeft,
                          [room = Handle<Room>(&room)](Node* place) {
                              zoomTo(place, 4.8f, static_cast<int>(ROOM_ZOOM_X_OFFSET::HALF));
                              if (room) hide(*room, "p_R__StartGameView");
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
             if (!room.getLogicVar(T::BoxOpen)) room.TakeItemToInventory(tap.object, "");
         }},
        {"i_C__TakeCarTimeEngine",
         [](Room& room, const RoomTap& tap) {
             if (!room.getLogicVar(RoomLogicKey::TEPART_3_INSERT)) return;
             room.TakeItemToInventory(tap.object, "");
             tweens().delayedCall(
                 ENGINE_AD_DELAY,
                 [] {
                     if (ServiceScript* services = ServiceScript::Instance()) services->ShowInterstitialAd();
                 },
                 room.node());
         }},
        {"i_B__TakePolibiusCart", takeIt()},
        {"i_C__TakeToolCatalog",
         [](Room& room, const RoomTap& tap) {
             closeUp(tap.object, "i_C__TakeToolCatalog");
             if (!room.getLogicVar(T::LiftToolEarned)) room.SetAnimationBool("ToolCatalogState", true);
         }},
        {"i_C__TakeLiftTool",
         [](Room& room, const RoomTap& tap) {
             if (room.getLogicVar(T::LiftToolEarned) && !room.getLogicVar(T::LiftFixed))
                 room.TakeItemToInventory(tap.object, "");
         }},
        {"i_F__TakeWishMachine",
         [](Room& room, const RoomTap& tap) {
             closeUp(tap.object,
                     room.getLogicVar(T::LiftToolEarned) ? "i_F__TakeWishMachine" : "i_F__TakeWishMachine2");
         }},
        {"i_L__CourtyardFloorAtWorkshopMask",
         [](Room& room, const RoomTap& tap) {
             if (!room.getLogicVar(T::DoorOpen)) {
                 room.ShowMessage(Words::local(Words::doorIsLockedWords), tap.object);
                 room.hintFadeout(T::DoorOpen);
                 room.PlaySound(AudioList::ErrorBeep);
                 return;
             }
             room.PlayAnimation("OpenDoorToCoutyard", false);
             const RoomProperties* door = tap.object->getComponent<RoomProperties>();
             if (RoomViewController* view = RoomViewController::Instance(); view && door)
                 view->ChangeRoom(ResourcesModel::LEVEL_COURTYARD_ROOM, door->Side);
         }},
    };
    return table;
}

// --- animation completions: the first key the finished animation's name contains decides

void afterMixing(Room& room, const AnimationEnd&) {
    const bool water = room.getLogicVar(T::Water);
    const bool reagent = room.getLogicVar(T::Reagent);
    hide(room, "i_C__TakeWaterFlask");
    hide(room, "i_C__ChemicalReagent");
    hide(room, "i_C__RadioactiveFlaskMix");
    if (water && reagent) show(room, "i_C__TakeRadioactiveFlaskFull");
    if (!(water && reagent)) show(room, "i_C__TakeRadioactiveFlaskEmpty");
    if (water && !reagent) show(room, "i_C__RadioactiveFlaskWater");
    if (reagent && !water) show(room, "i_C__RadioactiveFlaskReagent");
}

const CompletionTable<Room>& completions() {
    static const CompletionTable<Room> table{
        {"OpenRedButtonBox", setTriggerOn(T::BoxOpen)},
        {"InsertRedButton",
         [](Room& room, const AnimationEnd&) {
             room.setLogicVar(T::ButtonIn, true);
             zoomBackOut();
         }},
        {"PressRedButton",
         [](Room& room, const AnimationEnd&) {
             if (!room.getLogicVar(T::DoorOpen)) {
                 room.setLogicVar(T::DoorOpen, true);
                 room.setLogicVar(T::FirstStartGame, true);
                 show(room, "TraceToCourtyard");
             }
             room.PlayAnimation("OpenDoorToCoutyard", false);
         },
         CompletionRow::KeepState},
        {"TakeCoffeeCap", {}},
        {"UnlockKeyLockerDoor",
         [](Room& room, const AnimationEnd&) {
             room.setLogicVar(T::KeyLockerOpen, true);
             hide(room, "i_C__KeyFromBluebox");
         }},
        {"InsertEnginePart",
         [](Room& room, const AnimationEnd& end) {
             const char n = lastCharacter(end.name);
             hide(room, std::string("i_C__TimeEngineXRay") + n);
             room.setLogicVar(T::enginePart(n), true);
             room.UpdateTimeEnginePartsVisibility();
         }},
        {"FillTheFlaskAnimation",
         [](Room& room, const AnimationEnd&) {
             hide(room, "i_C__WaterFlask");
             show(room, "i_C__TakeWaterFlask");
             zoomBackOut();
             RoomRoot::PopState();
             takeByName(room, "i_C__TakeWaterFlask");
         },
         CompletionRow::KeepState},
        {"FlaskHolderAdd", afterMixing},
        {"OpenLattice",
         [](Room& room, const AnimationEnd&) {
             hide(room, "i_B__Latice");
             hide(room, "i_F__CrowbarTool");
             room.setLogicVar(T::LatticeOff, true);
         }},
    };
    return table;
}

}  // namespace

void WorkshopRoomLogic::readFields(FieldReader& reader) {
    RoomRoot::readFields(reader);
    reader.readComponent("liftToolAdsLogic", liftToolAdsLogic);
}

void WorkshopRoomLogic::remapReferences(const ReferenceMap& map) { map.remap(liftToolAdsLogic); }

void WorkshopRoomLogic::AfterAwake() {
    roomName = ResourcesModel::LEVEL_WORKSHOP_ROOM;
    backgroungName = roomName + ResourcesModel::BACKS_POSTFIX;
}

void WorkshopRoomLogic::StartRoom() {
    GameEvent::AddEventListener(GameEvent::ON_MAKE_PURCHASE, GameEventDispatcher::bind<&Room::unlockLiftTool>(this));
    GameEvent::AddEventListener(GameEvent::ON_UNLOCK_FREE_POINT,
                                GameEventDispatcher::bind<&Room::unlockFreePoint>(this));
    tweens().delayedCall(
        changeBackDelay,
        [back = backgroungName] {
            if (BackgroundController* backgrounds = BackgroundController::Instance())
                backgrounds->ChangeRoomBackground(back);
        },
        node());
    if (model().IsFirstStart())
        zoomTo(Engine::current().scene().findPath(node()->name() + "/p_R__StartGameView"), 7, 0, 0, false);
    visibility().apply(*this);
    UpdateTimeEnginePartsVisibility();
    if (WLiftToolAdsLogic* device = liftToolAdsLogic.get()) device->UpdateDeviceDisplay(model().FreeToolPoints());
}

void WorkshopRoomLogic::CloseRoom() {
    GameEvent::RemoveEventListener(GameEvent::ON_MAKE_PURCHASE, GameEventDispatcher::bind<&Room::unlockLiftTool>(this));
    GameEvent::RemoveEventListener(GameEvent::ON_UNLOCK_FREE_POINT,
                                   GameEventDispatcher::bind<&Room::unlockFreePoint>(this));
}

void WorkshopRoomLogic::selectUpAction(Node* selectItem, const std::string& itemName) {
    if (!selectItem || !selectItem->getComponent<RoomProperties>()) return;
    taps().run(*this, selectItem, itemName);
}

void WorkshopRoomLogic::animationComplete(const std::string& animationName) { completions().run(*this, animationName); }

void WorkshopRoomLogic::shadeBackItemToRoom(const std::string& itemName) {
    if (nameHasKey(itemName, "i_C__TakeToolCatalog")) SetAnimationBool("ToolCatalogState", false);
}

void WorkshopRoomLogic::shadeTapOnItem(const std::string& itemName) {
    if (!nameHasKey(itemName, "i_F__TakeWishMachine") || getLogicVar(T::LiftToolEarned)) return;
    PlaySound(AudioList::ClickInGame);
    if (model().FreeToolPoints() != 0) {
        askForFreePoint();
        return;
    }
    QuestionContent question;
    question.Message = Words::local(Words::ShowAdFreePointQuestionWords);
    question.YesName = Words::local(Words::yesWords);
    question.NoName = Words::local(Words::noWords);
    question.YesCallback = askForFreePoint;
    ask(std::move(question));
}

void WorkshopRoomLogic::zoomBack(const std::string& itemName) {
    if (nameHasKey(itemName, "p_B__WorkPlace")) SetEnableByName("p_R__StartGameView", true);
}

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
    if (!getLogicVar(T::ButtonIn) || (!InventoryContains("CarTimeEnginePart1") && !mounted(1))) {
        SetEnableByName("i_C__TakeCarTimeEngine", false);
        hideAll();
        return;
    }
    if (mounted(3)) {
        hideAll();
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
    for (int n = 1; n <= ENGINE_PARTS; ++n) showPart("i_C__TimeEngineXRay", n, ghosts[n]);
}

GameEventData WorkshopRoomLogic::unlockFreePoint(GameEventData e) {
    const int points = model().FreeToolPoints();
    if (points >= WLiftToolAdsLogic::LAMP_COUNT - 1) {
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
    if (InventoryContains(ResourcesModel::LIFT_TOOL) || getLogicVar(T::LiftSettingsOpen)) return e;
    SetEnableByName("i_C__TakeLiftTool", true);
    if (model().IsFirstStart()) return e;
    tweens().delayedCall(
        CLOSE_UP_RETURN_DELAY,
        [room = Handle<Room>(this)] {
            if (room) room->SetAnimationBool("ToolCatalogState", false);
            // The player may have closed it already (a tap beside it); then there is nothing to return.
            if (ShadeController* shade = ShadeController::Instance(); shade && shade->isShowing()) shade->ReturnItem();
        },
        node());
    if (!inventoryFull()) takeByName(*this, "i_C__TakeLiftTool");
    model().SetFreeToolPoints(WLiftToolAdsLogic::LAMP_COUNT);
    if (WLiftToolAdsLogic* device = liftToolAdsLogic.get()) device->UpdateDeviceDisplay(WLiftToolAdsLogic::LAMP_COUNT);
    return e;
}

void WorkshopRoomLogic::congratulateOnLiftTool() {
    // The dialog pushes MenuState, and the close-up only returns in ShadeState: the dialog waits until
    // the «Free Tool» close-up has flown back.
    if (GameState::CurrentState() == GameStates::ShadeState) {
        tweens().delayedCall(
            CLOSE_UP_POLL,
            [room = Handle<Room>(this)] {
                if (room) room->congratulateOnLiftTool();
            },
            node());
        return;
    }
    QuestionContent notice;
    notice.Message = Words::local(Words::freeToolReceiveWord);
    notice.YesName = Words::local(Words::okWords);
    ask(std::move(notice));
}

}  // namespace bl
