#include "game/rooms/RoomRoot.h"

#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/FieldReader.h"
#include "engine/input/Finger.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Selectable.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Node.h"
#include "game/audio/AudioIdArgument.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "game/inventory/InventoryController.h"
#include "game/inventory/ResourcesModel.h"
#include "game/localisation/Words.h"
#include "game/rooms/RoomOutlets.h"
#include "game/rooms/RoomViewController.h"

namespace bl {
namespace {

// isFast shows the end pose at once: a normalized time far past the clip's end.
constexpr float FAST_ANIMATION_TIME = 100.0f;

bool isSkipped(const Node& node) { return node.compareTag(ResourcesModel::TAG_SKIP); }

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

}  // namespace

RoomRoot::RoomRoot(const RoomRoot& other)
    : Behaviour(other),
      roomName(other.roomName),
      backgroungName(other.backgroungName),
      changeBackDelay(other.changeBackDelay) {}

void RoomRoot::readFields(FieldReader& reader) { reader.read("changeBackDelay", changeBackDelay); }

void RoomRoot::Awake() {
    AfterAwake();
    registerHierarchy(*node());
}

void RoomRoot::Start() { StartRoom(); }

void RoomRoot::OnDestroy() {
    CloseRoom();
    for (const Handle<Selectable>& selectable : selectableList)
        if (Selectable* s = selectable.get()) s->removeAllListeners();
}

void RoomRoot::registerHierarchy(Node& parent) {
    for (size_t i = 0; i < parent.childCount(); ++i) {
        Node* child = parent.child(i);
        if (isSkipped(*child)) continue;
        RoomProperties* properties = child->getComponent<RoomProperties>();
        if (!properties) properties = child->addComponent<RoomProperties>();
        properties->parseNameProperties(child->name());
        properties->Enable = true;
        properties->InInventory = false;
        if (child->compareTag(ResourcesModel::TAG_ITEM) || child->compareTag(ResourcesModel::TAG_PLACE)) {
            Selectable* selectable = child->getComponent<Selectable>();
            if (!selectable) selectable = child->addComponent<Selectable>();
            selectable->deselectOnFingerUp = true;
            selectable->onFingerReleased.add([room = Handle<RoomRoot>(this)](const Finger& finger) {
                if (RoomRoot* self = room.get()) self->OnSelectUpAction(finger);
            });
            selectableList.push_back(selectable);
        }
        if (child->childCount() > 0) registerHierarchy(*child);
    }
}

void RoomRoot::OnSelectUpAction(const Finger& finger) {
    if (GameModel::Instance().IsFirstStart() || GameState::CurrentState() != GameStates::RoomState) return;
    Selectable* selectable = Engine::current().input().selectableUnder(finger);
    if (!selectable) return;
    Node* object = selectable->node();
    const std::string name = object->name();
    if (InventoryController* bar = inventory(); bar && !bar->SelectedItemName().empty()) bar->DeselectItem();
    selectUpAction(object, name);
}

// --- triggers and hints

void RoomRoot::setLogicVar(std::string_view name, bool value) { GameModel::Instance().SetRoomTrigger(name, value); }

bool RoomRoot::getLogicVar(std::string_view name) const { return GameModel::Instance().GetRoomTrigger(name); }

void RoomRoot::hintFadeout(std::string_view name) { GameModel::Instance().SetHintHidenState(name, true); }

// --- objects

Node* RoomRoot::FindObjectByName(std::string_view objectName, Node* findAtObject) const {
    const Node* at = findAtObject ? findAtObject : node();
    return at ? findBelow(*at, objectName) : nullptr;
}

void RoomRoot::SetEnableItem(Node* target, bool enable) {
    if (!target) return;
    RoomProperties* properties = target->getComponent<RoomProperties>();
    if (!properties) return;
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
        if (InventoryController* bar = inventory(); bar && bar->AddItemToInventory(item)) SetEnableItem(item, false);
        return true;
    }
    const RoomProperties* properties = item->getComponent<RoomProperties>();
    const std::string& itemName = properties ? properties->Name : item->name();
    ShowMessage(Words::local(itemName, Words::InventoryItems_words), item);
    return false;
}

bool RoomRoot::CheckItemFit(Node* item, std::string_view fitName, const std::string& emptyItemWord) {
    InventoryController* bar = inventory();
    const std::string selected = bar ? bar->SelectedItemName() : std::string();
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

void RoomRoot::PlayAnimation(std::string_view animationName, bool isFast) {
    Animator* a = animator();
    if (animationName.empty() || !a) return;
    a->Play(animationName, -1, isFast ? FAST_ANIMATION_TIME : 0.0f);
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

void RoomRoot::NextStepAnimation(std::string_view intName) {
    if (Animator* a = animator(); a && !intName.empty()) a->SetInteger(intName, a->GetInteger(intName) + 1);
}

// --- view, sounds, messages, states

bool RoomRoot::CheckRoomRotation(ROOM_ROTATE_POSITIONS rotationPositions) const {
    const RoomViewController* view = RoomViewController::Instance();
    return view && view->GetRoomRotationPos() == rotationPositions;
}

void RoomRoot::PlaySound(AudioList soundName) { RoomOutlets::playSound(soundName, 1.0f); }

void RoomRoot::ShowRoomMessage(std::string_view key, Node* target, float liveTime) {
    ShowMessage(Words::local(key, roomName), target, liveTime);
}

void RoomRoot::ShowMessage(const std::string& text, Node* target, float liveTime) {
    RoomOutlets::showMessage(text, target, liveTime);
}

void RoomRoot::PushAnimationState() { GameState::SetCurrentState(GameStates::Animation); }

void RoomRoot::PopState() { GameState::BackState(); }

void popAnimationState() { RoomRoot::PopState(); }

// --- clip events and other callers reach the room script by its type name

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
            const std::string* name = std::get_if<std::string>(&value);
            (static_cast<RoomRoot&>(c).*forward)(name ? *name : std::string());
        });
    }
    methods.add(typeName, "PlaySound", [](Component& c, const EventValue& value) {
        if (auto id = audioIdFromArgument(value)) static_cast<RoomRoot&>(c).PlaySound(*id);
    });
}

}  // namespace bl
