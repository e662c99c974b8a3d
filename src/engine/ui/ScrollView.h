// A scrolling panel: a content rectangle moves inside a viewport, dragged by a finger and kept in bounds
// (content shorter than the viewport stays at its top). The content is usually assigned at run time
// (a hint page) and detached again before the next one.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "engine/ui/RaycastTarget.h"

namespace bl {

class FieldReader;

class ScrollView : public Cloneable<ScrollView, RaycastTarget> {
public:
    std::string_view typeName() const override { return "ScrollView"; }
    // "viewport", "content" (objects of the same asset), "vertical", "horizontal".
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    bool vertical = true;
    bool horizontal = false;

    // The viewport object, or this object when none is set.
    Node* viewport() const;
    Node* content() const { return content_.get(); }
    // Only the reference: the caller puts the content under the viewport.
    void setContent(Node* content) { content_ = content; }
    // Forgets the content and hands it back (the caller destroys or reuses it).
    Node* detachContent();

    // Moves the content by a distance in viewport units, then keeps it in bounds.
    void scrollBy(glm::vec2 distance);
    // A finger drag from one screen pixel to another.
    void dragByPixels(glm::vec2 from, glm::vec2 to);
    // 1 shows the top of the content, 0 the bottom.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float position);
    void scrollToTop() { setVerticalNormalizedPosition(1.0f); }
    // Puts the content back in bounds (the layout does this each frame).
    void clampContent();

private:
    struct Extent {
        float contentLow, contentHigh, viewLow, viewHigh;
    };
    // The content's and the viewport's extent along one axis, in viewport units.
    bool extent(int axis, Extent& out) const;
    void moveContent(glm::vec2 viewportDistance);
    float clampedOffset(int axis) const;

    Handle<Node> viewport_;
    Handle<Node> content_;
};

}  // namespace bl
