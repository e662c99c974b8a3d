// Creating, replacing and removing the speech boards.
#include "game/ui/messages/MessageConsroller.h"

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Utf.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/GameUIController.h"
#include "game/ui/messages/MessageText.h"

namespace bl {
namespace {

constexpr float kSecondsPerCharacter = 0.08f;
constexpr float kMinimumSeconds = 0.4f;
constexpr glm::vec3 kBannerOffset{0.0f, -3.2f, 0.0f};
// Between the inventory bar's top and a banner's lower edge, in the bar's own units.
constexpr float kBannerGapAboveBar = 24.0f;

// The world height a banner's lower edge keeps at least: above the inventory bar, however large the bar is
// drawn on this screen (a wide phone shows 3.2 world units as more of its height, a dense one a larger bar).
float lowestBannerEdge() {
    const GameUIController* controls = GameUIController::Instance();
    const RectTransform* bar = controls ? controls->InventoryComponent.get() : nullptr;
    if (!bar) return -1e30f;
    const Rect r = bar->rect();
    const glm::mat4& world = bar->node()->localToWorld();
    const float top = glm::vec3(world * glm::vec4(r.min.x, r.max().y + kBannerGapAboveBar, 0.0f, 1.0f)).y;
    return top;
}

}  // namespace

void MessageConsroller::Awake() {
    if (!registerSingleton()) return;
    messageHolderSample_ = Engine::current().assets().load(TEMPLATE_PATH);
}

float MessageConsroller::defaultLiveTime(std::string_view message) {
    return static_cast<float>(utf16Length(message)) * kSecondsPerCharacter + kMinimumSeconds;
}

glm::vec3 MessageConsroller::emptyPosition() const { return node()->position() + kBannerOffset; }

void MessageConsroller::CreateMessage(const std::string& message, Node* target, float liveTime, bool single) {
    const std::string key = target ? target->name() : EMPTY_NAME;
    const glm::vec3 position = target ? target->position() : emptyPosition();
    RemoveMessageByTargetName(key, false);
    if (single) RemoveLastMessage();
    if (!messageHolderSample_) return;

    Node* board = Engine::current().scene().instantiate(*messageHolderSample_, node());
    auto* text = board ? board->getComponent<MessageText>() : nullptr;
    if (!text) {
        if (board) Engine::current().destroy(board);
        return;
    }
    board->setName(key);
    board->setLocalScale(glm::vec3(1.0f));
    text->placeAt({position.x, position.y, node()->position().z});
    messageArray_.push_back(text);

    if (liveTime == 0.0f) liveTime = defaultLiveTime(message);
    text->CreateBoard(message, target);
    if (!target) {
        // A banner stands on its lower edge (MessageText); it is raised to clear the bar if need be.
        const glm::vec3 at = board->position();
        const float lowest = lowestBannerEdge();
        if (at.y < lowest) board->setPosition({at.x, lowest, at.z});
    }
    Handle<MessageConsroller> self(this);
    Engine::current().tweens().delayedCall(
        liveTime,
        [self, key] {
            if (self) self->RemoveMessageByTargetName(key, true);
        },
        board);
}

void MessageConsroller::RemoveMessageByTargetName(std::string_view value, bool withAnimation) {
    for (auto it = messageArray_.begin(); it != messageArray_.end(); ++it) {
        MessageText* board = it->get();
        if (!board || board->node()->name() != value) continue;
        Engine::current().tweens().kill(board->node());
        messageArray_.erase(it);
        if (withAnimation)
            board->RemoveBorder();
        else
            board->RemoveThis();
        return;
    }
}

void MessageConsroller::RemoveLastMessage() {
    while (!messageArray_.empty()) {
        MessageText* board = messageArray_.back().get();
        messageArray_.pop_back();
        if (board) {
            board->RemoveBorder();
            return;
        }
    }
}

void MessageConsroller::RemoveAllMessage() {
    for (const Handle<MessageText>& board : messageArray_)
        if (board) board->RemoveThis();
    messageArray_.clear();
}

}  // namespace bl
