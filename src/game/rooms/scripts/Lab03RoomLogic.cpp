// The laboratory's script: the dark room and its power, the fuel cell and the console, the portal start.
#include "game/rooms/scripts/Lab03RoomLogic.h"

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceMap.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "game/core/RoomLogicKey.h"
#include "game/inventory/ResourcesModel.h"
#include "game/localisation/Words.h"
#include "game/puzzles/LConsolePuzzleLogic.h"
#include "game/puzzles/LPowerPuzzleLogic.h"
#include "game/rooms/BackgroundController.h"
#include "game/rooms/CameraController.h"
#include "game/rooms/RoomReactions.h"

namespace bl {
namespace {

using Room = Lab03RoomLogic;
using View = ROOM_ROTATE_POSITIONS;

namespace T {
// These keys name the room's saved state and also serve as hint names in hintFadeout. ReagentUsed
// and PartMounted are only read here, by the visibility rules; the other five are set here as the
// lab's steps get done.
constexpr const char* Visited = RoomLogicKey::LABARATORY_FIRST_VIZIT;
constexpr const char* Power = RoomLogicKey::LABARATORY_ELECTRICITY_ENABLED;
constexpr const char* FuelCell = RoomLogicKey::CHEMICAL_REAGENT_APPLY;
constexpr const char* Formula = RoomLogicKey::CONSOLE_PUZZLE_SOLVED;
constexpr const char* Portal = RoomLogicKey::PORTAL_ACTIVATED;
constexpr const char* ReagentUsed = RoomLogicKey::REAGENT_FLASK_APPLY;
constexpr const char* PartMounted = RoomLogicKey::TEPART_4_INSERT;
}  // namespace T

// Added after the backdrop name while the power is off, both in changeBackdrop and in AfterAwake,
// so the two must go on building the same name.
constexpr const char* DARK_POSTFIX = "LightOff";
constexpr const char* OFF_TEXT = "ElectricityOffWord";
// The answer once the portal has been started, from the start key, the screens and the two
// chemical box zooms.
constexpr const char* NOT_WORKING = "NotWork";

// The dark look of the portal controller, the portal gate and the chemical box.
constexpr const char* DARK_LOOK[] = {"i_C__PortalControllerFaceOff", "i_C__PortalControllerLightOff",
                                     "i_C__PortalGateLightOff", "i_C__ChemicalBoxLightOff"};
// The pages of the computer, hidden as one group on entry to the dark room.
constexpr const char* COMPUTER_PAGES[] = {"i_C__PortalComputerFaceOnP1", "i_C__PortalComputerFaceCursor",
                                          "i_C__PortalComputerFaceOnP7", "i_C__PortalComputerFaceOnStrings"};
// Shown only by startPortal; the visibility rules keep them off at every entry, so a started
// portal is not seen running again.
constexpr const char* RUNNING_PORTAL[] = {"i_C__Portal1", "i_C__Portal2", "i_C__Portal3", "i_C__PortalGateLight"};
constexpr const char* SMOKE = "p_C__SmokeParts";
// Smoke nodes are numbered from 1, so the names run from p_C__SmokeParts1 to p_C__SmokeParts3. The
// visibility rules spell out the same three names and must change along with this count.
constexpr int SMOKE_COUNT = 3;

// When the handles stand right: the lamp, then the lights and the zoom out, then the lit backdrop.
constexpr float LAMP_DELAY = 0.2f;
// Like the lamp and backdrop delays, this counts from the tap that solves the handles, not from
// the step before it.
constexpr float LIGHTS_DELAY = 0.8f;
constexpr float LIT_BACKDROP_DELAY = 2.0f;
// Counts from the end of the light animation, not from the tap on the handle.
constexpr float GLITCH_OFF_DELAY = 3.0f;
constexpr float DOOR_AD_DELAY = 2.0f;

// --- the camera glitch: ready and after the start it hums at 0.2; the start and the power make it jump
void glitch(bool on, float intensity, float flip = 0.0f) {
    // Without a camera controller the call does nothing, so the room's logic never depends on the
    // effect.
    if (CameraController* camera = CameraController::Instance()) camera->SetEnableGlitch(on, intensity, flip, 0.0f);
}
void glitchOff() { glitch(false, 0.6f, 0.4f); }
constexpr float READY_GLITCH = 0.2f;

void changeBackdrop(const Room& room, bool lit) {
    // The lit name is the room name plus the backs postfix; the dark one has LightOff after that.
    const std::string name = room.roomName + ResourcesModel::BACKS_POSTFIX + (lit ? "" : DARK_POSTFIX);
    if (BackgroundController* backgrounds = BackgroundController::Instance()) backgrounds->ChangeRoomBackground(name);
}

LConsolePuzzleLogic* console(Room& room) { return room.consolePuzzleLogic.get(); }

// Taking the array by reference lets the compiler work out N, so callers can pass a named array or
// a braced list of names straight in the call.
template <size_t N>
void showAll(Room& room, const char* const (&names)[N], bool shown) {
    for (const char* name : names) room.SetEnableByName(name, shown);
}

// The room lit: the dark look gone, the controller's lamps on.
void showLitDevices(Room& room) {
    // Used both when the light animation ends and on entry with the power on, so the two ways into
    // the lit room look alike.
    showAll(room, DARK_LOOK, false);
    room.ShowByName("i_C__PortalControllerFaceOnLamps");
}

// A device that answers only with the power on.
TapReaction poweredText(std::string litKey) {
    // The table is built once, so the power is tested inside the reaction, at each tap, and not
    // when the row is made.
    return [litKey = std::move(litKey)](RoomRoot& room, const RoomTap& tap) {
        room.ShowRoomMessage(room.getLogicVar(T::Power) ? litKey : OFF_TEXT, tap.object);
    };
}

// --- the power handles

void turnHandle(Room& room, const RoomTap& tap) {
    // With the power on the handles are locked: they only click.
    if (room.getLogicVar(T::Power)) {
        room.PlaySound(AudioList::ClickInGame);
        return;
    }
    LPowerPuzzleLogic* power = room.powerPuzzleLogic.get();
    // A turn that leaves the puzzle unsolved ends here; only the turn for which TurnPowerHandl
    // returns true starts the timed sequence below.
    if (!power || !power->TurnPowerHandl(tap.object)) return;
    RoomRoot::PushAnimationState();
    for (const char* hint : {RoomLogicKey::CHEMICAL_FLASK_INSERT, T::FuelCell, T::Formula}) room.hintFadeout(hint);
    room.After(LAMP_DELAY, [&room] { room.ShowByName("i_C__PowerGreenLamp"); });
    // The same LightState switch is made on entry to the dark room, and this one turns it the
    // other way. The Power trigger is not set here but when LightStateOn ends, so a room left
    // before that is still dark at the next entry.
    room.After(LIGHTS_DELAY, [&room] {
        room.SwitchAnimationBool("LightState");
        room.ZoomToDefault();
    });
    room.After(LIT_BACKDROP_DELAY, [&room] {
        changeBackdrop(room, true);
        glitch(true, 0.4f);
        // These are the pages enterRoom shows for a lit room that is not ready yet; keep the two
        // lists in step.
        showAll(room, {"i_C__PortalComputerFaceOnP1", "i_C__PortalComputerFaceCursor", "i_R__ScreensFaceOn4"}, true);
        room.HideByName("i_R__ScreensFaceOn6");
    });
}

// --- the fuel cell and the formula, in either order

void insertFuelCell(Room& room, const RoomTap& tap) {
    if (room.getLogicVar(T::FuelCell)) {
        room.ShowRoomMessage("ChemicalReagentApply", tap.object);
        return;
    }
    // Without the fitting item the check fails and the room stays as it was, so the trigger below
    // is set only for a flask that was accepted.
    if (!room.CheckItemFitRoomText(tap.object, ResourcesModel::RADIOACTIVE_FLASK_FULL_ITEM, "ChemicalReagentNeeded"))
        return;
    room.setLogicVar(T::FuelCell, true);  // the flask is spent: a game closed meanwhile keeps it in the box
    room.ShowByName("i_C__TakeRadioactiveFlaskFull");
    // The flask and the formula can come in either order, and each handler tests the other's
    // trigger. Whichever comes second shows the ready pages: with the formula solved first, this
    // branch runs; with the flask first, the one in pressConsoleKey does.
    if (room.getLogicVar(T::Formula)) {
        room.ShowReadyPages();
        room.hintFadeout(T::Portal);
    }
    room.PlayHeld("ChemicalFlaskInsert");
}

// Each key press goes to the console puzzle, and only the press that completes the formula returns
// true and sets the trigger. After that every key just answers that the console is enabled.
void pressConsoleKey(Room& room, const RoomTap& tap) {
    if (room.getLogicVar(T::Formula)) {
        room.ShowRoomMessage("ConsoleEnabledWord", tap.object);
        return;
    }
    LConsolePuzzleLogic* keys = console(room);
    if (!keys || !keys->OnPressButton(tap.object)) return;
    room.setLogicVar(T::Formula, true);
    if (room.getLogicVar(T::FuelCell)) {
        room.ShowReadyPages();
        room.hintFadeout(T::Portal);
    }
}

// --- the computer's start key

std::string statusText(const Room& room) {
    const std::string& group = room.roomName;
    // The text is a template with the marks {0} for the cell and {1} for the formula. With the
    // flask in and the formula unsolved, {0} becomes ReceptFullWord's text and {1}
    // ReceptDisableWord's.
    std::string text = Words::local("ChemicalReceptWord", group);
    const std::string cell = Words::local(room.getLogicVar(T::FuelCell) ? "ReceptFullWord" : "ReceptEmptyWord", group);
    const std::string formula =
        Words::local(room.getLogicVar(T::Formula) ? "ReceptEnableWord" : "ReceptDisableWord", group);
    // Only the first occurrence of each mark is replaced, and a translation that lacks a mark is
    // left as it is.
    for (const auto& [mark, value] : {std::pair{std::string("{0}"), cell}, std::pair{std::string("{1}"), formula}})
        if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
}

// Swaps the ready page for the running one, shows the portal and its engine part, and starts the
// held animation. The end of PortalEnableAnimation then turns the running portal into the broken
// one.
void startPortal(Room& room) {
    room.HideByName("i_C__PortalComputerFaceOnP7");
    showAll(room, RUNNING_PORTAL, true);
    showAll(room, {"i_C__PortalComputerFaceOnStrings", "i_C__CarTimeEnginePart4", "p_C__PortalParts"}, true);
    room.PlayAnimation("MonitorStrings", false);
    room.TrigAnimation("GraphToRed");
    // Set before the animation has ended, so a player who leaves midway finds the portal already
    // broken on return and cannot start it twice.
    room.setLogicVar(T::Portal, true);
    room.PlayHeld("PortalEnableAnimation");
    room.ZoomToDefault();
    glitch(true, 0.5f, 0.3f);
}

void pressStartKey(Room& room, const RoomTap& tap) {
    // Must be tested before IsReady, which stays true after the start; in the other order a second
    // press would start the portal again.
    if (room.getLogicVar(T::Portal)) {
        room.ShowRoomMessage(NOT_WORKING, tap.object);
        return;
    }
    if (room.IsReady()) {
        startPortal(room);
        return;
    }
    room.ShowMessage(statusText(room), tap.object);
}

// --- zooms that need the power, and that the broken portal refuses

TapReaction poweredZoom(std::function<void(Room&, Node*)> zoom) {
    // The started portal is tested before the power, so its refusal wins. The cast holds because
    // these reactions sit only in this room's own tap table.
    return [zoom = std::move(zoom)](RoomRoot& base, const RoomTap& tap) {
        Room& room = static_cast<Room&>(base);
        if (room.getLogicVar(T::Portal)) {
            room.ShowRoomMessage(NOT_WORKING, tap.object);
            return;
        }
        if (!room.getLogicVar(T::Power)) {
            room.ShowRoomMessage(OFF_TEXT, tap.object);
            return;
        }
        zoom(room, tap.object);
    };
}

void restartSmoke(Room& room) {
    for (int n = 1; n <= SMOKE_COUNT; ++n) {
        Node* smoke = room.FindObjectByName(SMOKE + std::to_string(n));
        ParticleEmitter* particles = smoke ? smoke->getComponent<ParticleEmitter>() : nullptr;
        if (particles) {
            // The emitter is stopped with emission off before its node is enabled, then played
            // with emission on, so the smoke starts afresh even if it was already running.
            particles->stop();
            particles->emission = false;
        }
        room.SetEnableItem(smoke, true);
        if (particles) {
            particles->play();
            particles->emission = true;
        }
    }
}

}  // namespace

// --- entering the room: what is shown

const VisibilityRules& Lab03RoomLogic::visibility() {
    // Built once, on the first call, while the conditions describe the state at entry. The engine
    // part, for example, shows after the portal's start, then goes once it is held or mounted, so
    // it cannot be taken twice.
    static const VisibilityRules rules{
        {{"i_C__Portal1", "i_C__Portal2", "i_C__Portal3", "i_C__PortalGateLight", "p_C__PortalParts"}, never()},
        {"i_C__TakeRadioactiveFlaskFull", isSet(T::FuelCell)},
        {"i_C__CarTimeEnginePart4",
         isSet(T::Portal) && !isHeld(ResourcesModel::CAR_TIME_ENGINE_P4_ITEM) && !isSet(T::PartMounted)},
        {"i_L__TakeChemicalReagent", !isHeld(ResourcesModel::CHEMICAL_REAGENT_ITEM) && !isSet(T::ReagentUsed)},
        {{"p_C__SmokeParts1", "p_C__SmokeParts2", "p_C__SmokeParts3"}, isSet(T::Portal)},
    };
    return rules;
}

const TapTable<Room>& Lab03RoomLogic::taps() {
    static const TapTable<Room> table{
        {"i_C__ArmchairTop", toggleBool("RollChairState")},
        {"i_C__PowerLuke",
         [](Room& room, const RoomTap&) {
             if (room.CheckRoomRotation(View::FRONT) || room.CheckRoomRotation(View::LEFT))
                 room.SwitchAnimationBool("PowerLukeState");
         }},
        {"i_L__LockerDoor",
         [](Room& room, const RoomTap& tap) {
             if (room.getLogicVar(T::Power))
                 room.PlayAnimation("OpenCupboard", false);
             else
                 room.ShowRoomMessage(OFF_TEXT, tap.object);
         }},
        {"i_C__PowerHandle", turnHandle},
        {"p_R__ChemicalBoxPlaceInsert", insertFuelCell},
        {"i_C__ChemicalBoxConsoleEButton", pressConsoleKey},
        {"p_R__ComputerPlaceInner", pressStartKey},
        {"i_R__ScreensPlace",
         [](Room& room, const RoomTap& tap) {
             // Three answers: no power, the broken portal, or the screens' own text, whose key is
             // the object's name.
             if (!room.getLogicVar(T::Power))
                 room.ShowRoomMessage(OFF_TEXT, tap.object);
             else
                 room.ShowRoomMessage(room.getLogicVar(T::Portal) ? NOT_WORKING : "i_R__Screens", tap.object);
         }},
        {"i_L__WallController", poweredText("i_L__WallController")},
        {"i_C__PortalController", poweredText("i_C__PortalController")},
        {"p_F__ElectricityPlace",
         zoomInto(9.5f, static_cast<int>(ROOM_ZOOM_X_OFFSET::HALF), static_cast<int>(ROOM_ZOOM_Y_OFFSET::TO_TOP))},
        {"p_R__ChemicalBoxPlace", poweredZoom([](Room& room, Node* place) {
             room.ZoomInto(place, 5);
             // The two box places hide each other while one is zoomed; zoomBack shows the hidden
             // one again, so a new pair needs a line there too.
             room.HideByName("p_F__ChemicalBoxConsolePlace");
         })},
        {"p_F__ChemicalBoxConsolePlace", poweredZoom([](Room& room, Node* place) {
             room.ZoomInto(place, 24, static_cast<int>(ROOM_ZOOM_X_OFFSET::FULL),
                           static_cast<int>(ROOM_ZOOM_Y_OFFSET::TO_TOP));
             room.HideByName("p_R__ChemicalBoxPlace");
         })},
        {"p_R__ComputerPlace",
         [](Room& room, const RoomTap& tap) {
             // Unlike poweredZoom this does not refuse after the portal's start, so the computer
             // can still be looked at and its start key then gives the not-working answer.
             if (!room.getLogicVar(T::Power)) {
                 room.ShowRoomMessage(OFF_TEXT, tap.object);
                 return;
             }
             const ROOM_ZOOM_X_OFFSET turn =
                 room.CheckRoomRotation(View::RIGHT) ? ROOM_ZOOM_X_OFFSET::FULL : ROOM_ZOOM_X_OFFSET::HALF;
             room.ZoomInto(tap.object, 6.5f, static_cast<int>(turn), static_cast<int>(ROOM_ZOOM_Y_OFFSET::TO_BOTTOM));
         }},
        {"i_L__TakeChemicalReagent", takeIt()},
        {"i_C__CarTimeEnginePart4", takeIt()},
        {"i_L__BasementFloorAtLabMask",
         [](Room& room, const RoomTap& tap) {
             if (!room.GoThroughDoor(tap.object, ResourcesModel::LEVEL_BASEMENT_ROOM, "", "OpenLabDoorToBasement"))
                 return;
             // Reached only when the door really lets the player through. A ready or started lab
             // leaves the glitch humming, so it is ended here.
             glitchOff();
             if (GameModel::Instance().FreeToolPointsMax()) RoomRoot::RequestInterstitialAfterLeaving(DOOR_AD_DELAY);
         }},
    };
    return table;
}

// --- animation completions

const CompletionTable<Room>& Lab03RoomLogic::completions() {
    static const CompletionTable<Room> table{
        {"LightStateOn",
         [](Room& room, const AnimationEnd&) {
             showLitDevices(room);
             // The argument says whether the formula is solved, as in enterRoom; at this moment
             // the console has just come alive, so it is false.
             if (LConsolePuzzleLogic* keys = console(room)) keys->EnableDevice(false);
             // The power counts as on only from here, so the devices go on giving the no-power
             // answer until the light animation has ended.
             room.setLogicVar(T::Power, true);
             room.After(GLITCH_OFF_DELAY, glitchOff);
         }},
        {"ChemicalFlaskInsert", {}},
        {"LightFlash", [](Room& room, const AnimationEnd&) { room.TrigAnimation("LightFlash"); },
         CompletionRow::KeepState},
        {"PortalEnableAnimation",
         [](Room& room, const AnimationEnd&) {
             // The portal burns out: its particles and controller lights go, the dark face comes
             // back and the smoke starts. The started branch of enterRoom repeats the controller's
             // look for later visits.
             showAll(room, {"p_C__PortalParts", "i_C__PortalControllerFaceOnLamps", "i_C__PortalControllerFaceOn"},
                     false);
             room.ShowByName("i_C__PortalControllerFaceOff");
             restartSmoke(room);
             glitch(true, READY_GLITCH);
         }},
    };
    return table;
}

void Lab03RoomLogic::readFields(FieldReader& reader) {
    RoomRoot::readFields(reader);
    reader.readComponent("powerPuzzleLogic", powerPuzzleLogic);
    reader.readComponent("consolePuzzleLogic", consolePuzzleLogic);
}

void Lab03RoomLogic::remapReferences(const ReferenceMap& map) {
    map.remap(powerPuzzleLogic);
    map.remap(consolePuzzleLogic);
}

void Lab03RoomLogic::AfterAwake() {
    TableRoom::AfterAwake();
    // The dark room asks for its dark backdrop.
    if (!GameModel::Instance().GetRoomTrigger(T::Power)) backgroungName += DARK_POSTFIX;
}

// Stays true after the portal's start, since nothing here clears either trigger; callers that care
// must test the Portal trigger as well.
bool Lab03RoomLogic::IsReady() const { return getLogicVar(T::FuelCell) && getLogicVar(T::Formula); }

// Changes the idle page and screen for the ready ones. enterRoom rebuilds the same picture from
// the triggers, so a change here belongs there too.
void Lab03RoomLogic::ShowReadyPages() {
    showAll(*this, {"i_C__PortalComputerFaceOnP1", "i_C__PortalComputerFaceCursor", "i_R__ScreensFaceOn4"}, false);
    showAll(*this, {"i_C__PortalComputerFaceOnP7", "i_R__ScreensFaceOn6"}, true);
    glitch(true, READY_GLITCH);
}

// Rebuilds the room from its triggers in layers: first the lit or the dark look, then the broken
// portal on top.
void Lab03RoomLogic::enterRoom() {
    const bool power = getLogicVar(T::Power);
    const bool ready = IsReady();
    const bool started = getLogicVar(T::Portal);
    setLogicVar(T::Visited, true);
    hintFadeout(T::Power);
    if (getLogicVar(T::FuelCell)) PlayAnimation("ChemicalFlaskInsert", true);
    if (ready) glitch(true, READY_GLITCH);
    LConsolePuzzleLogic* keys = console(*this);
    if (power) {
        showLitDevices(*this);
        // With only the flask in, idle is true: P1, the cursor and screen 4 show. With both steps
        // done, P7 and screen 6 take over. Once started, P7 gives way to the strings page while
        // screen 6 stays.
        const bool idle = !ready && !started;
        SetEnableByName("i_C__PortalComputerFaceOnP1", idle);
        SetEnableByName("i_C__PortalComputerFaceCursor", idle);
        SetEnableByName("i_C__PortalComputerFaceOnP7", ready && !started);
        SetEnableByName("i_R__ScreensFaceOn4", !ready);
        SetEnableByName("i_R__ScreensFaceOn6", ready);
        SetEnableByName("i_C__PortalComputerFaceOnStrings", started);
        if (keys) keys->EnableDevice(getLogicVar(T::Formula));
    } else {
        SwitchAnimationBool("LightState");
        showAll(
            *this,
            {"i_C__PowerGreenLamp", "i_C__PortalControllerFaceOnLamps", "i_R__ScreensFaceOn4", "i_R__ScreensFaceOn6"},
            false);
        showAll(*this, COMPUTER_PAGES, false);
        // Half-turned handles are not remembered: each entry to the dark room starts the power
        // puzzle over.
        if (LPowerPuzzleLogic* handles = powerPuzzleLogic.get()) handles->ResetPuzzle();
        if (keys) keys->DisableDevice();
    }
    // Must stay after the power branch, because that one has just lit the controller's lamps and
    // enabled the console, and both are undone here.
    if (started) {
        showAll(*this, {"i_C__PortalControllerFaceOnLamps", "i_C__PortalControllerFaceOn"}, false);
        ShowByName("i_C__PortalControllerFaceOff");
        PlayAnimation("PortalBroken", false);
        if (keys) keys->DisableDevice();
    }
}

void Lab03RoomLogic::zoomBack(const std::string& itemName) {
    // Undoes the hiding done by the two box zooms: leaving one place brings the other back, so
    // both can be tapped again.
    if (nameHasKey(itemName, "p_R__ChemicalBoxPlace")) ShowByName("p_F__ChemicalBoxConsolePlace");
    if (nameHasKey(itemName, "p_F__ChemicalBoxConsolePlace")) ShowByName("p_R__ChemicalBoxPlace");
}

}  // namespace bl
