// The close-up view: moves an object in front of the camera, names it, darkens the room, and puts it back.
#include "game/inventory/ShadeController.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/input/BoxCollider.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeBounds.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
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
constexpr glm::vec3 PLATE_SHOWN{0.0f, 150.0f, -900.0f};  // its lower edge above the inventory bar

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

// Room around a shown object: a band at each side for the tap beside it, a little above, and the name
// plate with a gap below. Fractions of the screen and canvas units.
constexpr float SIDE_MARGIN = 0.1f;
constexpr float TOP_MARGIN = 0.04f;
constexpr float PLATE_GAP = 12.0f;

}  // namespace

// By how much target's present size may change so that it just lies inside the free area (below 1: it must
// shrink): measured from its pivot, which stays where the close-up holds it, to each side of its box on screen.
float ShadeController::fitFactor(const Node& target) const {
    const Camera* camera = Camera::main();
    Engine* engine = Engine::currentOrNull();
    const Bounds bounds = worldShapeBounds(target);
    if (!camera || !engine || bounds.isEmpty()) return 1.0f;
    const glm::vec2 screen(engine->platform().screenSize());
    if (screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    const ScreenBox box = screenBoxOf(bounds, *camera);
    const glm::vec2 low = box.min, high = box.max;
    const glm::vec2 pivot(camera->worldToScreenPoint(target.position()));
    glm::vec2 freeLow(screen.x * SIDE_MARGIN, 0.0f);
    const glm::vec2 freeHigh(screen.x * (1.0f - SIDE_MARGIN), screen.y * (1.0f - TOP_MARGIN));
    if (ItemNameHolder) {
        const Canvas* canvas = ItemNameHolder->node()->getComponentInParent<Canvas>();
        const float plateTop = PLATE_SHOWN.y + ItemNameHolder->height() * (1.0f - ItemNameHolder->pivot().y);
        freeLow.y = (plateTop + PLATE_GAP) * (canvas ? canvas->scaleFactor() : 1.0f);
    }
    float factor = std::numeric_limits<float>::max();  // above 1 where it could grow
    auto limit = [&factor](float reach, float room) {
        if (reach > 1e-4f) factor = std::min(factor, std::max(room, 0.0f) / reach);
    };
    limit(pivot.x - low.x, pivot.x - freeLow.x);
    limit(high.x - pivot.x, freeHigh.x - pivot.x);
    limit(pivot.y - low.y, pivot.y - freeLow.y);
    limit(high.y - pivot.y, freeHigh.y - pivot.y);
    return factor == std::numeric_limits<float>::max() ? 1.0f : factor;
}

void ShadeController::Update(float) {
    // Once it has arrived, the shown object stays inside the free area however it is turned or opens up (a
    // catalogue's cover): it shrinks to fit and grows back to its full close-up size when it can.
    Node* shown = CurrentObject.get();
    if (!shown || returning_ || shownScale_ <= 0.0f || tweens().isTweening(shown)) return;
    const float now = shown->localScale().x;
    if (now <= 0.0f) return;
    const float wanted = std::min(shownScale_, now * fitFactor(*shown));
    if (std::abs(wanted - now) > now * 1e-3f) shown->setLocalScale(glm::vec3(wanted));
}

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
    // A copy from the bar leaves the bar's layer while it is shown, for the close-up's own: drawn over the shade,
    // lit like a room object, and sized the same whatever scale the bar has on this screen.
    if (inInventory && ItemHolder) {
        target->setParent(ItemHolder->node(), true);
        target->setLocalScale(OriginalItemScale);
    }
    shownScale_ = ItemScaleRules::closeUpScale(inInventory, size.x, size.y, cameraAspect(), roomScale);
    // Sized for where it will rest: measured there, in its final turn, then put back to fly in.
    const glm::vec3 fromPosition = target->position();
    const glm::quat fromRotation = target->rotation();
    const glm::vec3 fromScale = target->localScale();
    target->setPosition(CLOSE_UP_POSITION);
    target->setEulerAngles(lookAt);
    target->setLocalScale(glm::vec3(shownScale_));
    const float scale = shownScale_ * std::min(1.0f, fitFactor(*target));
    target->setPosition(fromPosition);
    target->setRotation(fromRotation);
    target->setLocalScale(fromScale);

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
        if (Node* home = OriginalItemParent.get(); home && shown->parent() != home) shown->setParent(home, true);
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
    shownScale_ = 0.0f;
    OriginalItemParent.reset();
    OriginalItemPosition = OriginalItemRotation = OriginalItemScale = glm::vec3(0.0f);
    hideNameAndBack(false);
}

void ShadeController::TapOnObject() {
    if (GameState::CurrentState() != GameStates::ShadeState) return;
    // A copy from the bar is reported from its slot, where it belongs, not from the close-up that holds it.
    if (Node* shown = CurrentObject.get()) {
        Node* home = OriginalItemParent ? OriginalItemParent.get() : shown->parent();
        InventoryOutlets::reportTapOnItem(home, shown->name());
    }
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
