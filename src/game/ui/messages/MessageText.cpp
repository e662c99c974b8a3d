// One speech board: sizing around its text, popping up, following its object, shrinking away.
#include "game/ui/messages/MessageText.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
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
    glm::vec2 anchored = thisRectTransform_->anchoredPosition();
    const float halfCanvas = canvasSize_.x * 0.5f;
    const float reach = std::abs(anchored.x) + thisRectTransform_->width() * 0.5f;
    if (reach <= halfCanvas) return;
    const float overshoot = reach - halfCanvas;
    anchored.x += anchored.x >= 0.0f ? -overshoot : overshoot;
    thisRectTransform_->setAnchoredPosition(anchored);
}

}  // namespace bl
