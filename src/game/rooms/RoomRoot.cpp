/*
 * Base of the room scripts: it prepares the room's object tree on Awake, then offers helpers for
 * triggers, items, animation, zooming, doors and delayed calls. A tap travels from a Selectable to
 * OnSelectUpAction, which filters it and hands the object to selectUpAction. Triggers are kept in
 * GameModel and the input state in GameState, so both are shared beyond the room. The inventory,
 * view and other controllers are looked up at each use and may be absent. Delayed work is tied to
 * a node, because the room may be gone before it is due.
 */
#include "game/rooms/RoomRoot.h"

#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/input/Finger.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Selectable.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenSystem.h"
#include "game/audio/AudioIdArgument.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "game/inventory/InventoryController.h"
#include "game/inventory/ResourcesModel.h"
#include "game/inventory/ShadeController.h"
#include "game/localisation/Words.h"
#include "game/rooms/RoomOutlets.h"
#include "game/rooms/RoomViewController.h"
#include "game/services/ServiceScript.h"
#include "game/ui/GameUIController.h"
#include "game/ui/MainMenuController.h"

namespace bl {
namespace {

// isFast shows the end pose at once: a normalized time far past the clip's end.
constexpr float FAST_ANIMATION_TIME = 100.0f;
// A held animation whose completion has not come this long after its clip's end is released.
constexpr float HELD_ANIMATION_GRACE = 5.0f;
// A turn of the view, before a zoom that needs it.
constexpr float TURN_WAIT = 0.65f;

// The map is built on the first call, so registration works even from a static initializer in
// another file, whatever order those run in.
std::map<std::string, RoomTableNamesSource>& tableRegistry() {
    static std::map<std::string, RoomTableNamesSource> registry;
    return registry;
}

bool isSkipped(const Node& node) { return node.compareTag(ResourcesModel::TAG_SKIP); }

// Depth-first in child order: among duplicate names the first one met wins, even when it lies
// deeper than a later sibling. A skip-tagged child hides its whole subtree, and parent itself is
// not tested.
Node* findBelow(const Node& parent, std::string_view name) {
    for (size_t i = 0; i < parent.childCount(); ++i) {
        Node* child = parent.child(i);
        if (isSkipped(*child)) continue;
        if (child->name() == name) return child;
        if (Node* found = findBelow(*child, name)) return found;
    }
    return nullptr;
}

InventoryController* inventory() { return InventoryController::Instance(); }
TweenSystem& tweens() { return Engine::current().tweens(); }

}  // namespace

const std::map<std::string, RoomTableNamesSource>& registeredRoomTables() { return tableRegistry(); }

// Copies only the room's settings. The list of selectables is left out because those belong to the
// original's objects, and registerHierarchy fills it for the tree it walks.
RoomRoot::RoomRoot(const RoomRoot& other)
    : Behaviour(other),
      roomName(other.roomName),
      backgroungName(other.backgroungName),
      changeBackDelay(other.changeBackDelay) {}

void RoomRoot::readFields(FieldReader& reader) { reader.read("changeBackDelay", changeBackDelay); }

void RoomRoot::Awake() {
    // Runs before the walk, so children the script adds here also get their properties and tap
    // listeners.
    AfterAwake();
    registerHierarchy(*node());
}

void RoomRoot::Start() { StartRoom(); }

void RoomRoot::OnDestroy() {
    CloseRoom();
    // A selectable destroyed before the room gives a null handle and is skipped. The survivors
    // lose their listeners, including any added elsewhere.
    for (const Handle<Selectable>& selectable : selectableList)
        if (Selectable* s = selectable.get()) s->removeAllListeners();
}

// Visits each child before its own children and leaves skip-tagged subtrees untouched. The
// starting node gets no properties or listener from this walk.
void RoomRoot::registerHierarchy(Node& parent) {
    for (size_t i = 0; i < parent.childCount(); ++i) {
        Node* child = parent.child(i);
        if (isSkipped(*child)) continue;
        RoomProperties* properties = child->getComponent<RoomProperties>();
        if (!properties) properties = child->addComponent<RoomProperties>();
        // The object's name overrides any Name, Staf or Side the component was loaded with, and
        // the two flags are reset, so each registered object starts enabled and in the room.
        properties->parseNameProperties(child->name());
        properties->Enable = true;
        properties->InInventory = false;
        if (child->compareTag(ResourcesModel::TAG_ITEM) || child->compareTag(ResourcesModel::TAG_PLACE)) {
            Selectable* selectable = child->getComponent<Selectable>();
            if (!selectable) selectable = child->addComponent<Selectable>();
            selectable->deselectOnFingerUp = true;
            // Each pass adds another listener, so walking the same objects twice would report
            // every tap twice. The handle keeps a late event from reaching a destroyed room.
            selectable->onFingerReleased.add([room = Handle<RoomRoot>(this)](const Finger& finger) {
                if (RoomRoot* self = room.get()) self->OnSelectUpAction(finger);
            });
            selectableList.push_back(selectable);
        }
        if (child->childCount() > 0) registerHierarchy(*child);
    }
}

void RoomRoot::OnSelectUpAction(const Finger& finger) {
    // Taps count only in RoomState, which is how PushAnimationState blocks the room while a held
    // clip plays.
    if (GameModel::Instance().IsFirstStart() || GameState::CurrentState() != GameStates::RoomState) return;
    Selectable* selectable = Engine::current().input().selectableUnder(finger);
    if (!selectable) return;
    Node* object = selectable->node();
    const std::string name = object->name();
    // The selection is dropped before the script sees the tap, so a reaction should not expect the
    // selected item to still be there.
    if (InventoryController* bar = inventory(); bar && !bar->SelectedItemName().empty()) bar->DeselectItem();
    selectUpAction(object, name);
}

// --- triggers and hints

void RoomRoot::setLogicVar(std::string_view name, bool value) { GameModel::Instance().SetRoomTrigger(name, value); }

bool RoomRoot::getLogicVar(std::string_view name) const { return GameModel::Instance().GetRoomTrigger(name); }

void RoomRoot::hintFadeout(std::string_view name) { GameModel::Instance().SetHintHidenState(name, true); }

// --- objects

Node* RoomRoot::FindObjectByName(std::string_view objectName, Node* findAtObject) const {
    // With no starting object the whole room is searched; a room without a node finds nothing.
    const Node* at = findAtObject ? findAtObject : node();
    return at ? findBelow(*at, objectName) : nullptr;
}

void RoomRoot::SetEnableItem(Node* target, bool enable) {
    if (!target) return;
    RoomProperties* properties = target->getComponent<RoomProperties>();
    if (!properties) return;
    // The flag records what the script wants. The view controller, when present, turns it into
    // visibility; without one it is applied directly.
    properties->Enable = enable;
    if (RoomViewController* view = RoomViewController::Instance())
        view->SetRoomItemVisibility(target);
    else
        target->setActive(enable);
}

void RoomRoot::SetEnableByName(std::string_view targetName, bool enable) {
    if (Node* found = FindObjectByName(targetName)) SetEnableItem(found, enable);
}

// --- items

bool RoomRoot::TakeItemToInventory(Node* item, std::string_view checkLogicVar) {
    if (!item) return false;
    if (checkLogicVar.empty() || getLogicVar(checkLogicVar)) {
        // The result tells whether the gate was open, not whether the item was stored: true is
        // also returned when the inventory is absent or refuses the item. The object is hidden
        // only once it has been added, so a refused item stays in the room.
        if (InventoryController* bar = inventory(); bar && bar->AddItemToInventory(item)) SetEnableItem(item, false);
        return true;
    }
    const RoomProperties* properties = item->getComponent<RoomProperties>();
    const std::string& itemName = properties ? properties->Name : item->name();
    // The text is looked up by short name, so "i_B__TakeBoltCutter" asks for "TakeBoltCutter".
    ShowMessage(Words::local(itemName, Words::InventoryItems_words), item);
    return false;
}

bool RoomRoot::CheckItemFit(Node* item, std::string_view fitName, const std::string& emptyItemWord) {
    InventoryController* bar = inventory();
    // Copied before the item is removed. Without an inventory it is empty, so the caller's
    // emptyItemWord is shown, the same as when nothing is selected.
    const std::string selected = bar ? bar->SelectedItemName() : std::string();
    // The match is exact, and a fitting item is used up by the check itself, so call this only
    // when the use should really happen.
    if (bar && selected == fitName) {
        bar->RemoveSelectedItem();
        return true;
    }
    ShowMessage(selected.empty() ? emptyItemWord : Words::local(Words::wrongItemWords), item);
    return false;
}

bool RoomRoot::InventoryContains(std::string_view itemName) const {
    const InventoryController* bar = inventory();
    return bar && bar->Contain(itemName);
}

// --- the room's animator

Animator* RoomRoot::animator() const { return node() ? node()->getComponent<Animator>() : nullptr; }

bool RoomRoot::PlayAnimation(std::string_view animationName, bool isFast) {
    Animator* a = animator();
    // An empty name or a missing animator gives false, which lets callers pass an optional
    // animation name straight through.
    if (animationName.empty() || !a) return false;
    return a->Play(animationName, -1, isFast ? FAST_ANIMATION_TIME : 0.0f);
}

// Playing time in seconds, taken from the first layer that has the state: a 3 second clip at speed
// 2 gives 1.5. A zero or negative speed falls back to the unscaled length, which avoids dividing
// by zero, and an unknown state gives 0.
float RoomRoot::stateLength(std::string_view state) const {
    const Animator* a = animator();
    if (!a || !a->controller()) return 0.0f;
    for (const AnimatorLayer& layer : a->controller()->layers)
        if (int found = layer.findState(state); found >= 0) {
            const AnimatorState& s = layer.states[static_cast<size_t>(found)];
            return s.speed > 0.0f ? s.length() / s.speed : s.length();
        }
    return 0.0f;
}

bool RoomRoot::PlayHeld(std::string_view state) {
    if (!PlayAnimation(state, false)) {
        Log::warning("Room \"" + roomName + "\" has no animation \"" + std::string(state) + "\" to play");
        return false;
    }
    // Pushed only after the clip has started: a state pushed for a clip that never plays would
    // have no completion to pop it.
    PushAnimationState();
    // The watchdog: no completion heard by then and the room still held means the clip never reported.
    const int heardBefore = completionsSeen_;
    // A 2 second clip is released after 7 seconds at the latest. The name is copied because the
    // caller's view may be gone by then.
    After(stateLength(state) + HELD_ANIMATION_GRACE,
          [room = Handle<RoomRoot>(this), heardBefore, name = std::string(state)] {
              RoomRoot* self = room.get();
              // Only the count is compared, not the clip's name, so any completion counted since
              // the start disarms the watchdog.
              if (!self || self->completionsSeen_ != heardBefore) return;
              // If the state has already been popped by other means, popping again would remove
              // the state beneath it.
              if (GameState::CurrentState() != GameStates::Animation) return;
              Log::warning("Animation \"" + name + "\" never reported its end: the room is released");
              PopState();
          });
    return true;
}

void RoomRoot::SetAnimationBool(std::string_view boolName, bool value) {
    if (Animator* a = animator(); a && !boolName.empty()) a->SetBool(boolName, value);
}

void RoomRoot::SwitchAnimationBool(std::string_view boolName) {
    if (Animator* a = animator(); a && !boolName.empty()) a->SetBool(boolName, !a->GetBool(boolName));
}

void RoomRoot::TrigAnimation(std::string_view triggerName) {
    if (Animator* a = animator(); a && !triggerName.empty()) a->SetTrigger(triggerName);
}

// The step is kept in the animator's integer, not in the room, so the count continues from
// whatever value the parameter holds.
void RoomRoot::NextStepAnimation(std::string_view intName) {
    if (Animator* a = animator(); a && !intName.empty()) a->SetInteger(intName, a->GetInteger(intName) + 1);
}

// --- view, sounds, messages, states

bool RoomRoot::CheckRoomRotation(ROOM_ROTATE_POSITIONS rotationPositions) const {
    const RoomViewController* view = RoomViewController::Instance();
    // False when there is no view controller, so reactions limited to one view do not run then.
    return view && view->GetRoomRotationPos() == rotationPositions;
}

void RoomRoot::PlaySound(AudioList soundName) { RoomOutlets::playSound(soundName, 1.0f); }

void RoomRoot::ShowRoomMessage(std::string_view key, Node* target, float liveTime) {
    // The room's name selects the word table, so the same key can have a different text in each
    // room.
    ShowMessage(Words::local(key, roomName), target, liveTime);
}

void RoomRoot::ShowMessage(const std::string& text, Node* target, float liveTime) {
    RoomOutlets::showMessage(text, target, liveTime);
}

// --- the view

void RoomRoot::ZoomInto(Node* place, float zoomFactor, int xRotation, int yRotation, bool showBackButton,
                        bool showArrowButton) {
    RoomViewController* view = RoomViewController::Instance();
    if (!view || !place) return;
    RoomZoomProperties zoom;
    zoom.zoomObject = place;
    zoom.zoomFactor = zoomFactor;
    // The integers are cast without a check, so callers must pass values that the offset enums
    // define.
    zoom.xRotation = static_cast<ROOM_ZOOM_X_OFFSET>(xRotation);
    zoom.yRotation = static_cast<ROOM_ZOOM_Y_OFFSET>(yRotation);
    zoom.showBackButton = showBackButton;
    zoom.showArrowButton = showArrowButton;
    view->ZoomArea(zoom);
}

void RoomRoot::ZoomToDefault() {
    if (RoomViewController* view = RoomViewController::Instance()) view->ZoomToDefault();
}

bool RoomRoot::IsZoomed() const {
    const RoomViewController* view = RoomViewController::Instance();
    return view && view->IsZoomed();
}

void RoomRoot::TurnThenZoom(Node* place, bool turnFirst, TurnDirection direction, std::function<void(Node*)> zoom) {
    // The delayed call below is attached to place, so this test also drops a second tap while the
    // first zoom is still waiting.
    if (!place || tweens().isTweening(place)) return;
    if (turnFirst) {
        // Without the controls no turn is made, but the zoom still waits the full delay and then
        // runs.
        if (GameUIController* controls = GameUIController::Instance())
            direction == TurnDirection::Right ? controls->onRotateRoomToRight() : controls->onRotateRoomToLeft();
    }
    // With a turn the zoom starts 0.65 seconds later; otherwise the delay is 0, yet it still goes
    // through the tween system so both cases share one path.
    tweens().delayedCall(
        turnFirst ? TURN_WAIT : 0.0f,
        [zoom = std::move(zoom), target = Handle<Node>(place)] {
            if (zoom && target) zoom(target.get());
        },
        place);
}

void RoomRoot::AnswerLockedDoor(Node* door, std::string_view unlockTrigger) {
    ShowMessage(Words::local(Words::doorIsLockedWords), door);
    // GoThroughDoor passes an empty trigger when the room cannot be entered, so no hint is touched
    // in that case.
    if (!unlockTrigger.empty()) hintFadeout(unlockTrigger);
    PlaySound(AudioList::ErrorBeep);
}

bool RoomRoot::GoThroughDoor(Node* door, std::string_view toRoom, std::string_view unlockTrigger,
                             std::string_view doorAnimation) {
    if (!door) return false;
    RoomViewController* view = RoomViewController::Instance();
    // The lock is tested before the destination, so a locked door answers with its own trigger
    // even when the room beyond could not be entered either.
    if (!unlockTrigger.empty() && !getLogicVar(unlockTrigger)) {
        AnswerLockedDoor(door, unlockTrigger);
        return false;
    }
    if (!view || !view->CanEnterRoom(toRoom)) {
        AnswerLockedDoor(door, "");
        return false;
    }
    // The result is ignored: a missing door animation does not stop the room change.
    if (!doorAnimation.empty()) PlayAnimation(doorAnimation, false);
    const RoomProperties* properties = door->getComponent<RoomProperties>();
    // The door's side goes along with the change: "i_L__Door" passes "L_", and a door without
    // properties passes "C_".
    return view->ChangeRoom(toRoom, properties ? std::string_view(properties->Side) : RoomProperties::STATE_CENTRAL);
}

// --- the close-up, questions, advertisements, delays

void RoomRoot::ShowCloseUp(Node* object, const std::string& caption) {
    if (ShadeController* shade = ShadeController::Instance())
        shade->SetItem(object, ShadeController::LOOK_TO_TOP, caption);
}

void RoomRoot::AskQuestion(QuestionContent question) {
    if (MainMenuController* menu = MainMenuController::Instance()) menu->ShowQuestion(std::move(question));
}

void RoomRoot::RequestInterstitial(float delay) {
    // Tied to the room's node, so this suits delays that end while the room still exists.
    After(delay, [] {
        if (ServiceScript* services = ServiceScript::Instance()) services->ShowInterstitialAd();
    });
}

void RoomRoot::RequestInterstitialAfterLeaving(float delay) {
    ServiceScript* services = ServiceScript::Instance();
    if (!services) return;
    // Tied to the services node instead of the room's, so the request survives the room's
    // destruction. Without services nothing is scheduled.
    tweens().delayedCall(
        delay,
        [] {
            if (ServiceScript* s = ServiceScript::Instance()) s->ShowInterstitialAd();
        },
        services->node());
}

void RoomRoot::After(float seconds, std::function<void()> call) {
    // The room's node owns the call, so work that must outlast the room needs another owner.
    tweens().delayedCall(seconds, std::move(call), node());
}

// --- names and items

bool RoomRoot::TakeByName(std::string_view name, std::string_view gateTrigger) {
    // An unknown name gives a null item, which returns false without showing a message.
    return TakeItemToInventory(FindObjectByName(name), gateTrigger);
}

bool RoomRoot::CheckItemFitRoomText(Node* target, std::string_view fitName, std::string_view roomTextKey) {
    return CheckItemFit(target, fitName, Words::local(roomTextKey, roomName));
}

std::string RoomRoot::SelectedItem() const {
    const InventoryController* bar = inventory();
    // Empty both when nothing is selected and when there is no inventory.
    return bar ? bar->SelectedItemName() : std::string();
}

void RoomRoot::RemoveSelectedItem() {
    if (InventoryController* bar = inventory()) bar->RemoveSelectedItem();
}

bool RoomRoot::InventoryIsFull() const {
    const InventoryController* bar = inventory();
    return bar && bar->IsFull();
}

// Pair each push with one PopState. Both act on the global game state, so an extra pop affects
// more than this room.
void RoomRoot::PushAnimationState() { GameState::SetCurrentState(GameStates::Animation); }

void RoomRoot::PopState() { GameState::BackState(); }

void popAnimationState() { RoomRoot::PopState(); }

// --- clip events and other callers reach the room script by its type name

void RoomRoot::registerTableNames(const std::string& typeName, RoomTableNamesSource names) {
    // Registering the same type name again replaces the earlier source.
    tableRegistry()[typeName] = names;
}

// typeName must belong to a class derived from RoomRoot, because the forwarders downcast without a
// check.
void RoomRoot::registerClipEventMethods(const std::string& typeName) {
    MethodRegistry& methods = MethodRegistry::instance();
    using Forwarder = void (RoomRoot::*)(const std::string&);
    const std::pair<const char*, Forwarder> forwarders[] = {
        {"OnAnimationComplete", &RoomRoot::OnAnimationComplete},
        {"OnShadeBackItemToRoom", &RoomRoot::OnShadeBackItemToRoom},
        {"OnShadeTapOnItem", &RoomRoot::OnShadeTapOnItem},
        {"OnZoomBack", &RoomRoot::OnZoomBack},
    };
    for (const auto& entry : forwarders) {
        const Forwarder forward = entry.second;  // a plain copy: clang 14 cannot capture a structured binding
        methods.add(typeName, entry.first, [forward](Component& c, const EventValue& value) {
            // An event that carries no string still calls the handler, with an empty name.
            const std::string* name = std::get_if<std::string>(&value);
            (static_cast<RoomRoot&>(c).*forward)(name ? *name : std::string());
        });
    }
    methods.add(typeName, "PlaySound", [](Component& c, const EventValue& value) {
        // An argument that yields no audio id plays nothing.
        if (auto id = audioIdFromArgument(value)) static_cast<RoomRoot&>(c).PlaySound(*id);
    });
}

}  // namespace bl
