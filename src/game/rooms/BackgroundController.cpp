/*
 * Swaps the room's backdrop and passes animation triggers to it. The swap and the trigger call
 * share currentBackground, so triggers reach only the newest backdrop while the outgoing one waits
 * to be destroyed.
 */
#include "game/rooms/BackgroundController.h"

#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameModel.h"
#include "game/inventory/ResourcesModel.h"

namespace bl {

void BackgroundController::ChangeRoomBackground(std::string_view name) {
    Engine& engine = Engine::current();
    if (Node* old = currentBackground.get()) {
        currentBackground = nullptr;
        engine.destroy(old, OLD_BACKGROUND_LIFETIME);
    }
    const std::string backName(name);
    Node* back = engine.assets().instantiate(std::string(ResourcesModel::BACKS_FOLDER) + "/" + backName, node());
    // A failed load leaves no current backdrop, and the old one still goes.
    if (!back) return;
    back->setName(backName);
    // As the last sibling it is drawn over the outgoing backdrop during the second they share.
    back->setAsLastSibling();
    back->setLocalScale(glm::vec3(1.0f));
    if (RectTransform* rect = back->getComponent<RectTransform>()) rect->setSizeDelta({0.0f, 0.0f});
    back->setPosition(node()->position());
    currentBackground = back;
}

void BackgroundController::ChangeRoomBackground() {
    ChangeRoomBackground(GameModel::Instance().CurrentRoom() + ResourcesModel::BACKS_POSTFIX);
}

void BackgroundController::TrigBackAnimation(std::string_view triggerName) {
    Node* back = currentBackground.get();
    if (triggerName.empty() || !back) return;
    if (Animator* animator = back->getComponent<Animator>()) animator->SetTrigger(triggerName);
}

}  // namespace bl
