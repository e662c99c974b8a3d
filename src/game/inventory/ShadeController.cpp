// The close-up view: moves an object in front of the camera, names it, darkens the room, and puts it back.
#include "game/inventory/ShadeController.h"

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "game/inventory/CloseUpRotator.h"
#include "game/inventory/InventoryOutlets.h"
#include "game/inventory/ItemScaleRules.h"
#include "game/localisation/Words.h"
#include "game/rooms/RoomProperties.h"

namespace bl {

namespace {
constexpr float MOVE_SECONDS = 0.4f;
constexpr float RETURN_DELAY = 0.1f;
constexpr glm::vec3 PLATE_HIDDEN{0.0f, -150.0f, -900.0f};
constexpr glm::vec3 PLATE_SHOWN{0.0f, 70.0f, -900.0f};

TweenSystem& tweens() { return Engine::current().tweens(); }

// The object's size as a box collider fitted to it sees it.
glm::vec3 measure(Node& target) {
    auto* probe = target.addComponent<BoxCollider>();
    probe->fitToShapes();
    const glm::vec3 size = probe->size();
    target.destroyComponent(probe);
    return size;
}

float cameraAspect() {
    const Camera* camera = Camera::main();
    return camera ? camera->aspect() : 16.0f / 9.0f;
}
}  // namespace

void ShadeController::readFields(FieldReader& reader) {
    reader.read("Content", Content);
    reader.readComponent("ItemHolder", ItemHolder);
    reader.readComponent("ShadeBack", ShadeBack);
    reader.readComponent("ItemNameHolder", ItemNameHolder);
    reader.readComponent("ItemNameText", ItemNameText);
}

void ShadeController::remapReferences(const ReferenceMap& map) {
    map.remap(Content);
    map.remap(ItemHolder);
    map.remap(ShadeBack);
    map.remap(ItemNameHolder);
    map.remap(ItemNameText);
}

void ShadeController::Awake() {
    if (!registerSingleton()) return;
    if (auto* rotator = node()->getComponent<CloseUpRotator>()) {
        Handle<ShadeController> self(this);
        rotateCompleteListener_ = rotator->onRotateComplete.add([self] {
            if (self) self->ReturnItem();
        });
        tapListener_ = rotator->tapOnObject.add([self] {
            if (self) self->TapOnObject();
        });
    }
    hideNameAndBack(true);
    if (Content) Content->setActive(false);
}

void ShadeController::SetItem(Node* target, glm::vec3 lookAt, const std::string& viewName) {
    if (!target || GameState::CurrentState() != GameStates::RoomState || InventoryOutlets::roomIsTurning()) return;
    GameState::SetCurrentState(GameStates::ShadeState);
    InventoryOutlets::removeAllMessages();

    // A flight still under way (into a slot, say) lands first, so the return goes to a resting place.
    tweens().kill(target, true);
    CurrentObject = target;
    OriginalItemParent = target->parent();
    OriginalItemPosition = target->position();
    OriginalItemRotation = target->localEulerAngles();
    OriginalItemScale = target->localScale();

    const glm::vec3 size = measure(*target);
    const auto* props = target->getComponent<RoomProperties>();
    const bool inInventory = props && props->InInventory;
    const float roomScale = inInventory ? 1.0f : InventoryOutlets::roomScale();
    const float scale = ItemScaleRules::closeUpScale(inInventory, size.x, size.y, cameraAspect(), roomScale);

    tweens().moveWorld(target, CLOSE_UP_POSITION, MOVE_SECONDS).ease(Easing::OutSine);
    tweens().scaleLocal(target, scale, MOVE_SECONDS).ease(Easing::OutSine);
    Handle<Node> shown(target);
    Handle<CloseUpRotator> rotator(node()->getComponent<CloseUpRotator>());
    tweens().rotateWorld(target, lookAt, MOVE_SECONDS).ease(Easing::InOutSine).onComplete([shown, rotator] {
        if (shown && rotator) rotator->SetItemObject(shown.get());
    });

    showNameAndBack(viewName.empty() ? target->name() : viewName);
    if (Content) Content->setActive(true);
}

void ShadeController::ReturnItem() {
    // A second return while one is under way would pop the state stack twice.
    if (GameState::CurrentState() != GameStates::ShadeState || returning_) return;
    returning_ = true;
    if (auto* rotator = node()->getComponent<CloseUpRotator>()) rotator->ExitRotation();

    Handle<ShadeController> self(this);
    auto finish = [self] {
        if (!self) return;
        self->returning_ = false;
        if (self->Content) self->Content->setActive(false);
        GameState::BackState();
    };
    if (Node* shown = CurrentObject.get()) {
        tweens().moveWorld(shown, OriginalItemPosition, MOVE_SECONDS).ease(Easing::InOutSine).delay(RETURN_DELAY);
        tweens().scaleLocal(shown, OriginalItemScale, MOVE_SECONDS).ease(Easing::InOutSine).delay(RETURN_DELAY);
        tweens()
            .rotateLocal(shown, OriginalItemRotation, MOVE_SECONDS)
            .ease(Easing::InOutSine)
            .delay(RETURN_DELAY)
            .onComplete(finish);
        InventoryOutlets::reportBackToRoom(shown->parent(), shown->name());
    } else {
        // The object went while it was shown: the view still closes on time.
        tweens().delayedCall(RETURN_DELAY + MOVE_SECONDS, finish, node());
    }

    CurrentObject.reset();
    OriginalItemParent.reset();
    OriginalItemPosition = OriginalItemRotation = OriginalItemScale = glm::vec3(0.0f);
    hideNameAndBack(false);
}

void ShadeController::TapOnObject() {
    if (GameState::CurrentState() != GameStates::ShadeState) return;
    if (Node* shown = CurrentObject.get()) InventoryOutlets::reportTapOnItem(shown->parent(), shown->name());
}

void ShadeController::showNameAndBack(const std::string& itemName) {
    if (ItemNameText) ItemNameText->setText(Words::local(itemName, GameModel::Instance().CurrentRoom()));
    if (ItemNameHolder) {
        tweens().kill(ItemNameHolder->node());
        moveAnchored3D(*ItemNameHolder, PLATE_SHOWN, 0.3f).from(PLATE_HIDDEN).ease(Easing::OutSine);
    }
    if (ShadeBack) {
        tweens().kill(ShadeBack->node());
        fadeAlpha(*ShadeBack, 1.0f, 0.15f).from(0.0f).delay(0.28f);
    }
}

void ShadeController::hideNameAndBack(bool fast) {
    if (ItemNameHolder) {
        tweens().kill(ItemNameHolder->node());
        moveAnchored3D(*ItemNameHolder, PLATE_HIDDEN, fast ? 0.01f : 0.3f).ease(Easing::InSine);
    }
    if (ShadeBack) {
        tweens().kill(ShadeBack->node());
        fadeAlpha(*ShadeBack, 0.0f, fast ? 0.01f : 0.15f).from(1.0f);
    }
}

}  // namespace bl
