// Anchor arithmetic and the rule that keeps a rectangle's local position and anchored position agreeing.
#include "engine/ui/RectTransform.h"

#include "engine/assets/FieldReader.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace bl {

// The position is held back rather than applied, as its anchors' reference needs a parent that may
// not be known while fields are read.
void RectTransform::readFields(FieldReader& reader) {
    reader.read("anchorMin", anchorMin_);
    reader.read("anchorMax", anchorMax_);
    reader.read("pivot", pivot_);
    reader.read("sizeDelta", sizeDelta_);
    reader.read("anchoredPosition", pendingAnchored_);
    // Raised whether or not the asset names a position, so the first sync places the node against
    // its anchors. A z is held back only when the key is present, which leaves the node's own z
    // alone otherwise.
    pendingPosition_ = true;
    if (reader.has("z")) {
        reader.read("z", pendingZValue_);
        pendingZ_ = true;
    }
}

// Works its way up the tree through rect(), since a stretched parent must first know its own
// parent's rectangle. Nothing is cached, so the cost grows with the depth.
Rect RectTransform::parentRectOf(const Node& node) {
    const Node* parent = node.parent();
    if (!parent) return {};
    if (const auto* rect = parent->getComponent<RectTransform>()) return rect->rect();
    if (const auto* canvas = parent->getComponent<Canvas>(); canvas && canvas->enabled()) return canvas->rect();
    return {};
}

const Canvas* RectTransform::drivingCanvas() const {
    const Node* n = node();
    if (!n) return nullptr;
    const auto* canvas = n->getComponent<Canvas>();
    return canvas && canvas->drivesItsNode() ? canvas : nullptr;
}

Rect RectTransform::rectWithin(const Rect& parent) const {
    const glm::vec2 size = (anchorMax_ - anchorMin_) * parent.size + sizeDelta_;
    return {-pivot_ * size, size};
}

Rect RectTransform::rect() const {
    if (const Canvas* canvas = drivingCanvas()) return canvas->rect();
    return rectWithin(node() ? parentRectOf(*node()) : Rect{});
}

glm::vec2 RectTransform::anchorReference(const Rect& parent) const {
    const glm::vec2 low = parent.pointAt(anchorMin_);
    const glm::vec2 high = parent.pointAt(anchorMax_);
    return low + (high - low) * pivot_;
}

// If a parent centred on 0 grows from 400 to 600 wide, the reference of a right anchor goes from
// 200 to 300. A node left at 180 is moved to 280 and its anchored position stays -20.
void RectTransform::syncPosition(const Rect& parent) const {
    Node* n = node();
    if (!n) return;
    const glm::vec2 reference = anchorReference(parent);
    glm::vec3 local = n->localPosition();
    // Held-back values win over the follow rule: they are measured from the current reference, so
    // no earlier one is needed.
    if (pendingPosition_ || pendingZ_) {
        if (pendingPosition_) local = glm::vec3(reference + pendingAnchored_, local.z);
        if (pendingZ_) local.z = pendingZValue_;
        n->setLocalPosition(local);
        pendingPosition_ = pendingZ_ = false;
    } else if (tracked_ && glm::vec2(local) == lastLocal_ && reference != reference_) {
        local += glm::vec3(reference - reference_, 0.0f);
        n->setLocalPosition(local);
    }
    // Otherwise: first sight, or a written position, which stands against the current anchors.
    reference_ = reference;
    lastLocal_ = glm::vec2(local);
    tracked_ = true;
}

void RectTransform::syncPosition() const {
    if (!node()) return;
    if (drivingCanvas()) {
        // Dropped, or they would move the node later if the canvas stopped driving it.
        pendingPosition_ = pendingZ_ = false;  // the canvas places its own node
        return;
    }
    syncPosition(parentRectOf(*node()));
}

glm::vec2 RectTransform::anchoredPosition() const {
    if (!node()) return pendingAnchored_;
    // Brings reference_ up to date with the parent first; the subtraction would otherwise use an
    // old reference.
    syncPosition();
    return glm::vec2(node()->localPosition()) - reference_;
}

void RectTransform::setAnchoredPosition(glm::vec2 position) {
    if (!node()) {
        pendingAnchored_ = position;
        pendingPosition_ = true;
        return;
    }
    setAnchoredPositionIn(parentRectOf(*node()), position);
}

void RectTransform::setAnchoredPositionIn(const Rect& parent, glm::vec2 position) {
    if (!node()) return setAnchoredPosition(position);
    // Must come before the local z is read: it applies a held-back z and uses up a held-back
    // position, which would overwrite the new one at a later sync.
    syncPosition(parent);
    const glm::vec3 local(reference_ + position, node()->localPosition().z);
    node()->setLocalPosition(local);
    // Recording the new position makes it count as unwritten, so it follows the next move of the
    // anchors.
    lastLocal_ = glm::vec2(local);
}

float RectTransform::z() const {
    // Until a sync applies a held-back z, the node still has its former one.
    if (pendingZ_ || !node()) return pendingZValue_;
    return node()->localPosition().z;
}

void RectTransform::setZ(float z) {
    if (!node()) {
        pendingZValue_ = z;
        pendingZ_ = true;
        return;
    }
    // Uses up a held-back z, which would replace this one at the next sync.
    syncPosition();
    glm::vec3 local = node()->localPosition();
    local.z = z;
    node()->setLocalPosition(local);
}

void RectTransform::setAnchoredPosition3D(glm::vec3 position) {
    setAnchoredPosition(glm::vec2(position));
    setZ(position.z);
}

void RectTransform::setAnchorMin(glm::vec2 anchor) { setAnchors(anchor, anchorMax_); }
void RectTransform::setAnchorMax(glm::vec2 anchor) { setAnchors(anchorMin_, anchor); }

void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
    // Settles the position against the old anchors first. A position written by a tween is
    // recorded here, so the second sync sees it as unchanged and carries it along; without this
    // call it would stand still and its anchored position would change.
    syncPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    syncPosition();  // the reference moved and the position was not written: it follows
}

void RectTransform::setPivot(glm::vec2 pivot) {
    syncPosition();
    pivot_ = pivot;
    syncPosition();
}

// The inverse of rectWithin: a width of 380 with stretch anchors in a parent 400 wide stores -20.
void RectTransform::setSizeIn(const Rect& parent, glm::vec2 size) {
    sizeDelta_ = size - (anchorMax_ - anchorMin_) * parent.size;
}

void RectTransform::setSize(glm::vec2 size) { setSizeIn(node() ? parentRectOf(*node()) : Rect{}, size); }
void RectTransform::setWidth(float width) { setSize({width, height()}); }
void RectTransform::setHeight(float height) { setSize({width(), height}); }

void RectTransform::fillParent() {
    setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    sizeDelta_ = glm::vec2(0.0f);
    setAnchoredPosition({0.0f, 0.0f});
}

glm::vec3 RectTransform::worldCenter() const {
    if (!node()) return glm::vec3(0.0f);
    // The rectangle's centre is the node's origin only when the pivot is 0.5 on both axes.
    return node()->transformPoint(glm::vec3(rect().center(), 0.0f));
}

}  // namespace bl
