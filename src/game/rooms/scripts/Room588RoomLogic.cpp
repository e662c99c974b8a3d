// Room 588's room script: the machine's controls drive the panel chain; the tables say what each tap,
// each closed panel and the red button's switch-over do.
#include "game/rooms/scripts/Room588RoomLogic.h"

#include <array>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/RoomLogicKey.h"
#include "game/puzzles/LConsolePuzzleLogic.h"
#include "game/rooms/CameraController.h"
#include "game/rooms/RoomReactions.h"
#include "game/rooms/scripts/LiftRoomDoor.h"

namespace bl {
namespace {

using Room = Room588RoomLogic;
using Chain = R588PanelChain;
using Control = Chain::Control;
using Panel = Chain::Panel;
using Kind = Chain::Outcome::Kind;

constexpr const char* SOLVED = RoomLogicKey::ROOM588_PUZZLE_SOLVED;
constexpr const char* PART_MOUNTED = RoomLogicKey::TEPART_3_INSERT;
constexpr const char* ENGINE_PART = "CarTimeEnginePart3";
constexpr float BLUE_LIGHT_DELAY = 0.075f;
constexpr float BLUE_PANEL_AD_DELAY = 0.4f;

TweenSystem& tweens() { return Engine::current().tweens(); }

// What each panel holds, by name.
const std::vector<std::string>& controlsOf(Panel panel) {
    // Indexed by the panel's number: slot 0 is empty because it belongs to no panel, and the seven
    // that follow must keep the order of the enum. With the wrong order a panel would show another
    // panel's controls.
    static const std::array<std::vector<std::string>, Chain::PANEL_COUNT + 1> controls{{
        {},
        {"i_C__KnifeSwitchHandleL", "i_C__KnifeSwitchHandleR"},
        {"i_F__SliderHandleL", "i_F__SliderHandleR"},
        {"i_C__NumberButtons1", "i_C__NumberButtons2", "i_C__NumberButtons3"},
        {"i_L__ToggleSwitchTrig1", "i_L__ToggleSwitchTrig2", "i_L__ToggleSwitchTrig3", "i_R__ToggleSwitchTrig4",
         "i_R__ToggleSwitchTrig5", "i_R__ToggleSwitchTrig6"},
        {"i_C__ColorfulButtonsG", "i_C__ColorfulButtonsR", "i_C__ColorfulButtonsB", "i_C__ColorfulButtonsY"},
        {"i_C__YellowButtonTarget1", "i_C__YellowButtonTarget2", "i_C__YellowButtonTarget3", "i_C__YellowButtonTarget4",
         "i_C__YellowButtonTarget5", "i_C__YellowButtonTarget6"},
        {"i_C__BlueButtonHolder1", "i_C__BlueButtonHolder2", "i_C__BlueButtonHolder3", "i_C__BlueButtonHolder4",
         "i_C__BlueButtonHolder5", "i_C__BlueButtonHolder6", "i_C__BlueButtonHolder7", "i_C__BlueButtonHolder8",
         "i_C__BlueButtonHolder9"},
    }};
    return controls[static_cast<size_t>(panel)];
}

constexpr std::array<Panel, Chain::PANEL_COUNT> PANELS{
    Panel::KnifeSwitches,   Panel::Sliders,       Panel::NumberButtons, Panel::ToggleSwitches,
    Panel::ColorfulButtons, Panel::YellowButtons, Panel::BlueButtons};

// A control's symbol is the last character of its name; a blue button's is its number.
char symbolOf(const Node* control, const std::string& name) {
    // A number from 1 to 9 becomes its digit, so buttonNum 4 gives '4' whatever the node is
    // called. Outside that range, or without the component, the name decides:
    // i_C__ColorfulButtonsG gives 'G', i_R__ToggleSwitchTrig4 gives '4', and an empty name gives
    // the null character.
    if (const auto* blue = control->getComponent<LConsolePuzzlePart>();
        blue && blue->buttonNum >= 1 && blue->buttonNum <= 9)
        return static_cast<char>('0' + blue->buttonNum);
    return name.empty() ? '\0' : name.back();
}

TapTable<Room>::Reaction control(Control kind) {
    return [kind](Room& room, const RoomTap& tap) { room.pressControl(tap.object, tap.name, kind); };
}

// The engine part out of the open case; under it lies the note with room 637's lift code.
void takeEnginePart(Room& room, Node* part) {
    room.TakeItemToInventory(part, "");
    // The note appears once the part is really in the inventory; if taking it failed, the case
    // stays as it was.
    if (room.InventoryContains(ENGINE_PART)) room.ShowByName("i_C__LiftCodeNote");
}

}  // namespace

const VisibilityRules& Room::visibility() {
    // Controls start hidden and come out panel by panel through showControls. The long list
    // repeats the names in controlsOf, so a control added there belongs here too.
    static const VisibilityRules rules{
        {{"i_C__KnifeSwitchHandleL",  "i_C__KnifeSwitchHandleR",  "i_F__SliderHandleL",
          "i_F__SliderHandleR",       "i_C__NumberButtons1",      "i_C__NumberButtons2",
          "i_C__NumberButtons3",      "i_L__ToggleSwitchTrig1",   "i_L__ToggleSwitchTrig2",
          "i_L__ToggleSwitchTrig3",   "i_R__ToggleSwitchTrig4",   "i_R__ToggleSwitchTrig5",
          "i_R__ToggleSwitchTrig6",   "i_C__ColorfulButtonsG",    "i_C__ColorfulButtonsR",
          "i_C__ColorfulButtonsB",    "i_C__ColorfulButtonsY",    "i_C__YellowButtonTarget1",
          "i_C__YellowButtonTarget2", "i_C__YellowButtonTarget3", "i_C__YellowButtonTarget4",
          "i_C__YellowButtonTarget5", "i_C__YellowButtonTarget6", "i_C__BlueButtonHolder1",
          "i_C__BlueButtonHolder2",   "i_C__BlueButtonHolder3",   "i_C__BlueButtonHolder4",
          "i_C__BlueButtonHolder5",   "i_C__BlueButtonHolder6",   "i_C__BlueButtonHolder7",
          "i_C__BlueButtonHolder8",   "i_C__BlueButtonHolder9"},
         never()},
        {"i_C__CarTimeEnginePart3", !isHeld(ENGINE_PART) && !isSet(PART_MOUNTED)},
        {"i_C__LiftCodeNote", isHeld(ENGINE_PART) || isSet(PART_MOUNTED)},
    };
    return rules;
}

const TapTable<Room>& Room::taps() {
    // The keys leave out the side prefix, so one row serves a whole group: ToggleSwitchTrig fits
    // both i_L__ToggleSwitchTrig1 and i_R__ToggleSwitchTrig4. All eight kinds of control end in
    // pressControl.
    static const TapTable<Room> table{
        {"RedButton", control(Control::RedButton)},
        {"KnifeSwitchHandle", control(Control::KnifeSwitch)},
        {"SliderHandle", control(Control::Slider)},
        {"NumberButtons", control(Control::NumberButton)},
        {"ToggleSwitchTrig", control(Control::ToggleSwitch)},
        {"ColorfulButtons", control(Control::ColorfulButton)},
        {"YellowButtonTarget", control(Control::YellowButton)},
        {"BlueButtonHolder", control(Control::BlueButton)},
        {"i_C__CarTimeEnginePart3",
         [](Room& room, const RoomTap& tap) {
             if (room.getLogicVar(SOLVED)) takeEnginePart(room, tap.object);
         }},
        {"i_F__Room588LiftMack",
         [](Room& room, const RoomTap& tap) {
             if (CameraController* camera = CameraController::Instance())
                 camera->SetEnableGlitch(false, 0.6f, 0.4f, 0.0f);
             leaveByLift(room, tap.object, "OpenRoom588LiftDoor");
         }},
        {"PanelCover", sayRoomText("PanelCover")},
        {"i_C__EngineCase",
         [](Room& room, const RoomTap& tap) {
             if (!room.getLogicVar(SOLVED)) {
                 room.ShowRoomMessage("i_C__EngineCase", tap.object);
                 return;
             }
             // The open case answers with what lies in it: the engine part, then the note under it.
             Node* part = room.FindObjectByName("i_C__CarTimeEnginePart3");
             // An inactive or missing part counts as taken, which leaves the note to be read.
             if (part && part->activeInHierarchy())
                 takeEnginePart(room, part);
             else
                 room.ShowRoomMessage("i_C__LiftCodeNote", tap.object);
         }},
        {"i_C__LiftCodeNote", sayRoomText()},
        {"p_B__MachinePlace", zoomInto(1.9f, static_cast<int>(ROOM_ZOOM_X_OFFSET::FULL))},
    };
    return table;
}

const CompletionTable<Room>& Room::completions() {
    // The reactions keep their panel by value, so the static table does not depend on this local
    // helper after the first call.
    auto closed = [](Panel panel) { return [panel](Room& room, const AnimationEnd&) { room.panelClosed(panel); }; };
    // A Hide animation ending leads to panelClosed, where a panel's controls are put back and
    // hidden. SwitchRedButton is the row that makes the solution lasting: SOLVED goes on when the
    // switch-over ends, not at the last blue button.
    static const CompletionTable<Room> table{
        {"ColorfulButtonsHide", closed(Panel::ColorfulButtons), CompletionRow::KeepState},
        {"NumberButtonsHide", closed(Panel::NumberButtons), CompletionRow::KeepState},
        {"BlueButtonsHide", closed(Panel::BlueButtons), CompletionRow::KeepState},
        {"KnifeSwitchesHide", closed(Panel::KnifeSwitches), CompletionRow::KeepState},
        {"SlidersHide", closed(Panel::Sliders), CompletionRow::KeepState},
        {"ToggleSwitchesHide", closed(Panel::ToggleSwitches), CompletionRow::KeepState},
        {"YellowButtonsHide", closed(Panel::YellowButtons), CompletionRow::KeepState},
        {"SwitchRedButton", setTriggerOn(SOLVED)},
    };
    return table;
}

void Room::readFields(FieldReader& reader) {
    RoomRoot::readFields(reader);
    // Both lists are in button order: entry 0 is the look of button 1.
    reader.read("blueButtonsOn", blueButtonsOn);
    reader.read("blueButtonsOff", blueButtonsOff);
}

void Room::remapReferences(const ReferenceMap& map) {
    for (Handle<Node>& look : blueButtonsOn) map.remap(look);
    for (Handle<Node>& look : blueButtonsOff) map.remap(look);
}

void Room::enterRoom() {
    hintFadeout(SOLVED);
    // One control stands for its group: the left knife switch's angle is later given to both,
    // while toggles have one rest angle per side. This must run before a control is moved, or
    // panelClosed would restore a moved pose. A missing node leaves its stored pose unchanged.
    if (Node* n = FindObjectByName("i_C__YellowButtonTarget1")) yellowButtonDefPosition = n->localPosition();
    if (Node* n = FindObjectByName("i_C__KnifeSwitchHandleL")) knifeSwitchDefRotation = n->localEulerAngles();
    if (Node* n = FindObjectByName("i_F__SliderHandleL")) sliderDefPosition = n->localPosition();
    if (Node* n = FindObjectByName("i_L__ToggleSwitchTrig1")) toggleSwitchLDefRotation = n->localEulerAngles();
    if (Node* n = FindObjectByName("i_R__ToggleSwitchTrig4")) toggleSwitchRDefRotation = n->localEulerAngles();
    if (getLogicVar(SOLVED)) PlayAnimation("SwitchRedButton", true);
}

bool Room::panelIsOpen(Panel panel) const {
    const Animator* machine = animator();
    // Without an animator the panel counts as closed, so panelClosed hides its controls.
    return machine && machine->GetBool(Chain::panelBool(panel));
}

void Room::pressControl(Node* control, const std::string& name, Control kind) {
    // A control still in motion takes no tap. Its moves are relative, so a second one started
    // midway would end in the wrong place, and the chain would count a press that was not shown.
    if (!control || tweens().isTweening(control)) return;
    if (getLogicVar(SOLVED)) {
        // The solved machine ignores its controls; the green button still gives under the finger.
        if (kind == Control::RedButton) PlayAnimation("RedButtonPress", false);
        return;
    }
    // The chain decides, the room shows. An ignored press returns before the control moves, so
    // movement on the machine means that the chain took the press.
    const Chain::Outcome outcome = chain.press(kind, symbolOf(control, name));
    if (outcome.kind == Kind::Ignored) return;
    if (kind == Control::RedButton)
        PlayAnimation("RedButtonPress", false);
    else
        moveControl(control, kind);
    switch (outcome.kind) {
        case Kind::Opened:
            showControls(outcome.panel, true);
            SwitchAnimationBool(Chain::panelBool(outcome.panel));
            if (outcome.panel == Panel::BlueButtons) RequestInterstitial(BLUE_PANEL_AD_DELAY);
            break;
        case Kind::Reset:
            resetAllPanels();
            break;
        case Kind::BlueLit:
            // The button's number is copied into the callback, as the outcome no longer exists
            // when the callback runs.
            After(BLUE_LIGHT_DELAY, [this, n = outcome.blueNumber] { setBlueLight(n, true); });
            break;
        case Kind::BlueCleared:
            darkenBlueButtons();
            break;
        case Kind::Solved:
            // The last blue button lights like the others; then the switch-over starts and the
            // panels close. The chain is reset too, but the solution is kept by SwitchRedButton's
            // completion row.
            After(BLUE_LIGHT_DELAY, [this, n = outcome.blueNumber] { setBlueLight(n, true); });
            PlayHeld("SwitchRedButton");
            resetAllPanels();
            break;
        case Kind::Entered:
        case Kind::Ignored:
            break;
    }
}

// Knife switches, sliders, toggles and yellow buttons stay where they are moved until panelClosed
// puts them back. The others are run with loops(2) and have no pose to restore there. The red
// button has no tween and no click here, since the animator moves it.
void Room::moveControl(Node* control, Control kind) {
    TweenSystem& t = tweens();
    switch (kind) {
        case Control::KnifeSwitch:
            t.rotateLocalBy(control, {-180.0f, 0.0f, 0.0f}, 0.5f).ease(Easing::InOutSine);
            break;
        case Control::Slider:
            t.moveLocalZ(control, -0.55f, 0.4f).setRelative().ease(Easing::InOutSine);
            break;
        case Control::NumberButton:
            t.moveLocalY(control, 0.15f, 0.15f).setRelative().loops(2).ease(Easing::InOutSine);
            break;
        case Control::ToggleSwitch: {
            // The side picks the direction: left turns by -84 degrees about y, right by 84. A
            // toggle without RoomProperties turns as a right one.
            const RoomProperties* properties = control->getComponent<RoomProperties>();
            const bool leftSide = properties && properties->Side == RoomProperties::STATE_LEFT;
            t.rotateLocalBy(control, {0.0f, leftSide ? -84.0f : 84.0f, 0.0f}, 0.2f).ease(Easing::InOutSine);
            break;
        }
        case Control::ColorfulButton:
            t.moveLocalY(control, 0.14f, 0.15f).setRelative().loops(2).ease(Easing::InOutSine);
            break;
        case Control::YellowButton:
            t.moveLocalZ(control, -0.12f, 0.15f).setRelative().ease(Easing::InOutSine);
            break;
        case Control::BlueButton:
            t.moveLocalY(control, -0.12f, 0.15f).setRelative().loops(2).ease(Easing::InOutSine);
            break;
        case Control::RedButton:
            return;
    }
    PlaySound(AudioList::ClickInGame);
}

// Closing and hiding are separate: the panels are told to close here, and their controls stay
// visible until the Hide animation ends and panelClosed runs. The chain starts over at once, so a
// panel may open again before that.
void Room::resetAllPanels() {
    PlaySound(AudioList::GasLift);
    for (Panel panel : PANELS) SetAnimationBool(Chain::panelBool(panel), false);
    chain.reset();
}

void Room::showControls(Panel panel, bool shown) {
    for (const std::string& name : controlsOf(panel)) SetEnableByName(name, shown);
}

void Room::panelClosed(Panel panel) {
    // Running tweens are killed before the pose is set; otherwise a tween would go on writing its
    // own values over it. Names without a node are skipped.
    auto each = [this, panel](auto rest) {
        for (const std::string& name : controlsOf(panel))
            if (Node* n = FindObjectByName(name)) {
                tweens().kill(n);
                rest(*n, name);
            }
    };
    switch (panel) {
        case Panel::KnifeSwitches:
            each([this](Node& n, const std::string&) { n.setLocalEulerAngles(knifeSwitchDefRotation); });
            break;
        case Panel::Sliders:
            each([this](Node& n, const std::string&) { n.setLocalPosition(sliderDefPosition); });
            break;
        case Panel::ToggleSwitches:
            each([this](Node& n, const std::string& name) {
                // The last digit tells the side: 1 to 3 are left, 4 to 6 right. For
                // i_L__ToggleSwitchTrig3, '3' < '4' gives the left angle.
                n.setLocalEulerAngles(name.back() < '4' ? toggleSwitchLDefRotation : toggleSwitchRDefRotation);
            });
            break;
        case Panel::YellowButtons:
            each([this](Node& n, const std::string&) {
                // Just the z value is restored: the stored position is the first button's, and
                // copying it whole would put the six buttons on one spot.
                glm::vec3 p = n.localPosition();
                p.z = yellowButtonDefPosition.z;
                n.setLocalPosition(p);
            });
            break;
        case Panel::BlueButtons:
            darkenBlueButtons();
            break;
        case Panel::NumberButtons:
        case Panel::ColorfulButtons:
        case Panel::None:
            break;
    }
    // A panel that opened again meanwhile keeps its controls.
    if (!panelIsOpen(panel)) showControls(panel, false);
}

void Room::setBlueLight(int number, bool lit) {
    // Button 1 is entry 0. A number of 0 wraps to a huge index and fails both tests, as does one
    // past the end; the lists are tested apart because their lengths may differ.
    const size_t i = static_cast<size_t>(number - 1);
    if (i < blueButtonsOn.size()) SetEnableItem(blueButtonsOn[i].get(), lit);
    if (i < blueButtonsOff.size()) SetEnableItem(blueButtonsOff[i].get(), !lit);
}

void Room::darkenBlueButtons() {
    // Counts by the lit looks; setBlueLight turns each number back to its unlit look.
    for (int n = 1; n <= static_cast<int>(blueButtonsOn.size()); ++n) setBlueLight(n, false);
}

}  // namespace bl
