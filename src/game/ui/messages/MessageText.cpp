// One speech board: sizing around its text, popping up, following its object, shrinking away.
#include "game/ui/messages/MessageText.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/ShapeBounds.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/messages/MessageConsroller.h"

namespace bl {
namespace {

constexpr float kPaddingWidth = 68.0f;
constexpr float kPaddingHeight = 40.0f;
// A banner is wider than any screen, its text in a fixed area in the middle.
constexpr float kBannerWidth = 20000.0f;
constexpr glm::vec2 kBannerTextSize{500.0f, 40.0f};
constexpr float kPopSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.2f;
// Between a board and its object, and between a board and the screen's top or bottom (canvas units); at the
// sides a board may touch the edge.
constexpr float kGapToObject = 14.0f;
constexpr float kScreenMargin = 8.0f;

glm::vec2 canvasSizeAbove(const Node& node) {
    for (const Node* n = node.parent(); n; n = n->parent())
        if (const auto* canvas = n->getComponent<Canvas>(); canvas && canvas->isRootCanvas()) return canvas->size();
    return glm::vec2(0.0f);
}

}  // namespace

void MessageText::readFields(FieldReader& reader) { reader.read("CurrentText", currentText_); }

void MessageText::remapReferences(const ReferenceMap& map) {
    map.remap(currentText_);
    map.remap(currentTarget_);
    map.remap(thisRectTransform_);
}

Text* MessageText::label() const { return currentText_ ? currentText_->getComponent<Text>() : nullptr; }

std::string_view MessageText::message() const {
    const Text* text = label();
    return text ? std::string_view(text->text()) : std::string_view();
}

void MessageText::placeAt(const glm::vec3& world) {
    if (auto* rect = node()->getComponent<RectTransform>()) rect->anchoredPosition();  // settles the asset's position
    node()->setPosition(world);
}

void MessageText::CreateBoard(const std::string& message, Node* target) {
    currentTarget_ = target;
    hasTarget_ = target != nullptr;
    thisRectTransform_ = node()->getComponent<RectTransform>();
    canvasSize_ = canvasSizeAbove(*node());
    Text* text = label();
    RectTransform* labelRect = currentText_ ? currentText_->getComponent<RectTransform>() : nullptr;
    if (!text || !labelRect || !thisRectTransform_) return;

    text->setText(message);
    Engine::current().ui().forceImmediateLayout(*node());
    float width = kBannerWidth;
    if (target) {
        width = (text->fitsOnOneLine() ? text->preferredWidth() : labelRect->width()) + kPaddingWidth;
    } else {
        labelRect->setAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
        labelRect->setSize(kBannerTextSize);
        // A banner stands on its place and grows upwards, so a long one (the first greeting) stays clear of
        // the inventory bar below it.
        thisRectTransform_->setPivot({0.5f, 0.0f});
    }
    const float height = text->preferredHeight() + kPaddingHeight;
    thisRectTransform_->setSize({width, height});
    follow();  // beside its object from the first frame on

    node()->setLocalScale(glm::vec3(0.0f));
    Engine::current().tweens().scaleLocal(node(), 1.0f, kPopSeconds).ease(Easing::OutBack);
}

void MessageText::RemoveBorder() {
    TweenSystem& tweens = Engine::current().tweens();
    tweens.kill(node());  // the pop-up and the life timer
    Handle<MessageText> self(this);
    tweens.scaleLocal(node(), 0.0f, kShrinkSeconds).ease(Easing::InQuad).onComplete([self] {
        if (self) self->RemoveThis();
    });
}

void MessageText::RemoveThis() {
    Engine::current().tweens().kill(node());
    currentTarget_ = nullptr;
    hasTarget_ = false;
    Engine::current().destroy(node());
}

void MessageText::RemoveFromController() {
    if (!hasTarget_) return;
    if (MessageConsroller* controller = MessageConsroller::Instance())
        controller->RemoveMessageByTargetName(node()->name(), true);
}

void MessageText::Update(float) { follow(); }

void MessageText::follow() {
    if (!hasTarget_) return;
    Node* board = node();
    const Node* target = currentTarget_.get();
    const float z = board->position().z;
    // A switched-off (or vanished) object takes its board out of sight until it is back.
    parked_ = !target || !target->activeInHierarchy();
    if (parked_) {
        board->setPosition({OFF_SCREEN, OFF_SCREEN, z});
        return;
    }
    const glm::vec3 at = target->position();
    board->setPosition({at.x, at.y, z});
    if (!thisRectTransform_ || canvasSize_.x <= 0.0f) return;
    placeBeside(*target);
}

// Above the object's drawn box, else below it, and inside the canvas; only where neither side has room for
// the board does it overlap the object (on the side with more room). Its middle stays over the object's
// middle as far as the canvas allows.
void MessageText::placeBeside(const Node& target) {
    Node* layer = node()->parent();
    const auto* layerRect = layer ? layer->getComponent<RectTransform>() : nullptr;
    if (!layer) return;
    // The object's box in the board's anchored terms: the layer's local space, measured from its middle.
    const glm::vec2 layerMiddle = layerRect ? layerRect->rect().center() : glm::vec2(0.0f);
    // What is drawn of it, else what a finger hits of it (a place without shapes), else its point.
    Bounds world = worldShapeBounds(target);
    if (world.isEmpty())
        for (const auto& component : target.components())
            if (const auto* collider = dynamic_cast<const BoxCollider*>(component.get()))
                world.encapsulate(collider->localBounds().transformed(target.localToWorld()));
    if (world.isEmpty()) world.encapsulate(target.position());
    const Bounds local = world.transformed(layer->worldToLocal());
    const glm::vec2 low = glm::vec2(local.min) - layerMiddle;
    const glm::vec2 high = glm::vec2(local.max) - layerMiddle;

    const glm::vec2 size(thisRectTransform_->width(), thisRectTransform_->height());
    const glm::vec2 half(canvasSize_.x * 0.5f, canvasSize_.y * 0.5f - kScreenMargin);
    float left = (low.x + high.x) * 0.5f - size.x * 0.5f;
    left = size.x >= half.x * 2.0f ? -size.x * 0.5f : std::clamp(left, -half.x, half.x - size.x);

    const float aboveBottom = high.y + kGapToObject;
    const float belowBottom = low.y - kGapToObject - size.y;
    float bottom = 0.0f;
    if (aboveBottom + size.y <= half.y)
        bottom = aboveBottom;
    else if (belowBottom >= -half.y)
        bottom = belowBottom;
    else
        bottom = half.y - high.y >= low.y + half.y ? half.y - size.y : -half.y;
    bottom = std::clamp(bottom, -half.y, std::max(-half.y, half.y - size.y));

    const glm::vec2 pivot = thisRectTransform_->pivot();
    thisRectTransform_->setAnchoredPosition({left + pivot.x * size.x, bottom + pivot.y * size.y});
}

}  // namespace bl
