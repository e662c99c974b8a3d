// An interface rectangle: anchors in the parent's rectangle, a pivot, an anchored position and a size
// offset. The node's local position stays the one truth: the anchored position is read from it, and
// when the parent's rectangle moves the anchors (a resize, a new parent), a position nobody wrote since
// follows them, so the anchored position is kept. A position that was written (a tween, a world
// placement) stands as written.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace bl {

class FieldReader;
class Canvas;

class RectTransform : public Cloneable<RectTransform> {
public:
    std::string_view typeName() const override { return "RectTransform"; }
    // "anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition" ([x, y]) and "z".
    void readFields(FieldReader& reader);

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    // Anchor and pivot changes keep the anchored position.
    void setAnchorMin(glm::vec2 anchor);
    void setAnchorMax(glm::vec2 anchor);
    void setAnchors(glm::vec2 min, glm::vec2 max);
    void setPivot(glm::vec2 pivot);
    void setSizeDelta(glm::vec2 sizeDelta) { sizeDelta_ = sizeDelta; }

    // The pivot's offset from the anchors' reference point, in the parent's units.
    glm::vec2 anchoredPosition() const;
    void setAnchoredPosition(glm::vec2 position);
    // The local z, which anchors do not touch.
    float z() const;
    void setZ(float z);
    glm::vec3 anchoredPosition3D() const { return {anchoredPosition(), z()}; }
    void setAnchoredPosition3D(glm::vec3 position);

    // In the node's own units, around the pivot.
    Rect rect() const;
    glm::vec2 size() const { return rect().size; }
    float width() const { return size().x; }
    float height() const { return size().y; }
    // Sizes with the current anchors (the size offset absorbs the parent's share).
    void setWidth(float width);
    void setHeight(float height);
    void setSize(glm::vec2 size);
    // Stretch anchors, no size offset, no offset: covers the parent exactly.
    void fillParent();
    glm::vec3 worldCenter() const;

    // The rectangle a node's anchors refer to: its parent's rectangle, a parent canvas's area, or an
    // empty rectangle at the origin (a parent that is no interface element).
    static Rect parentRectOf(const Node& node);

    // For layout passes that already know the parent's rectangle (a canvas's own size is not applied).
    Rect rectWithin(const Rect& parent) const;
    void setSizeIn(const Rect& parent, glm::vec2 size);
    void setAnchoredPositionIn(const Rect& parent, glm::vec2 position);
    // Applies the position rule against the parent's rectangle (see the top of this file); not for the
    // node of a canvas that places itself.
    void syncPosition(const Rect& parent) const;

private:
    glm::vec2 anchorReference(const Rect& parent) const;
    const Canvas* drivingCanvas() const;
    void syncPosition() const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};

    // Written by an asset (or before the component had a node): applied at the first sync.
    mutable bool pendingPosition_ = false;
    mutable bool pendingZ_ = false;
    glm::vec2 pendingAnchored_{0.0f};
    float pendingZValue_ = 0.0f;
    // The anchor reference the local position was last measured against, and that position.
    mutable bool tracked_ = false;
    mutable glm::vec2 reference_{0.0f};
    mutable glm::vec2 lastLocal_{0.0f};
};

}  // namespace bl
