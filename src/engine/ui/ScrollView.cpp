// Scrolling in viewport units: content extents are measured through the world matrices, so scaled or
// nested content scrolls correctly.
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/render/Camera.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/ui/RectTransform.h"

namespace bl {

void ScrollView::readFields(FieldReader& reader) {
    reader.read("viewport", viewport_);
    reader.read("content", content_);
    reader.read("vertical", vertical);
    reader.read("horizontal", horizontal);
}

void ScrollView::remapReferences(const ReferenceMap& map) {
    map.remap(viewport_);
    map.remap(content_);
}

Node* ScrollView::viewport() const {
    Node* own = viewport_.get();
    return own ? own : node();
}

Node* ScrollView::detachContent() {
    Node* old = content_.get();
    content_.reset();
    return old;
}

// Takes two opposite corners of the content through world space into the viewport's units: content
// 600 high at half the viewport's scale counts as 300. A false result leaves out untouched.
bool ScrollView::extent(int axis, Extent& out) const {
    Node* view = viewport();
    Node* moving = content();
    if (!view || !moving) return false;
    const auto* viewRect = view->getComponent<RectTransform>();
    const auto* contentRect = moving->getComponent<RectTransform>();
    if (!viewRect || !contentRect) return false;
    const Rect c = contentRect->rect();
    const glm::vec3 low = view->inverseTransformPoint(moving->transformPoint(glm::vec3(c.min, 0.0f)));
    const glm::vec3 high = view->inverseTransformPoint(moving->transformPoint(glm::vec3(c.max(), 0.0f)));
    const Rect v = viewRect->rect();
    // A negative scale can swap the corners, so they are sorted before being called low and high.
    out = {std::min(low[axis], high[axis]), std::max(low[axis], high[axis]), v.min[axis], v.max()[axis]};
    return true;
}

// How far the content must move along axis to be in bounds: its top edge (x: its left edge) never
// leaves the viewport's, and its far edge never comes inside the viewport's far edge.
float ScrollView::clampedOffset(int axis) const {
    Extent e{};
    if (!extent(axis, e)) return 0.0f;
    // With a viewport from -100 to 100 and content 500 high, the overflow is 300 and the top may
    // lie from 100 to 400; a top at 80 gives an offset of 20. Shorter content has no overflow, so
    // both limits meet at the viewport's top.
    const float overflow = std::max(0.0f, (e.contentHigh - e.contentLow) - (e.viewHigh - e.viewLow));
    if (axis == 1) {
        const float top = std::clamp(e.contentHigh, e.viewHigh, e.viewHigh + overflow);
        return top - e.contentHigh;
    }
    // Mirrored for x, where the left edge rests at the viewport's left and may move out by the
    // overflow.
    const float left = std::clamp(e.contentLow, e.viewLow - overflow, e.viewLow);
    return left - e.contentLow;
}

void ScrollView::moveContent(glm::vec2 viewportDistance) {
    Node* view = viewport();
    Node* moving = content();
    if (!view || !moving || viewportDistance == glm::vec2(0.0f)) return;
    // Subtracting the transformed origin takes the viewport's own position out and leaves its
    // rotation and scale, which is what a distance needs.
    const glm::vec3 worldDistance =
        view->transformPoint(glm::vec3(viewportDistance, 0.0f)) - view->transformPoint(glm::vec3(0.0f));
    moving->setPosition(moving->position() + worldDistance);
}

void ScrollView::clampContent() {
    // Rounding leaves specks of offset; writing them would mark the content moved every frame.
    auto significant = [](float offset) { return std::abs(offset) > 1e-4f ? offset : 0.0f; };
    // An axis that does not scroll gets no correction, so content placed out of bounds along it
    // stays there.
    moveContent({horizontal ? significant(clampedOffset(0)) : 0.0f, vertical ? significant(clampedOffset(1)) : 0.0f});
}

// Overshoot is taken back in the same call, so a long drag ends at the edge.
void ScrollView::scrollBy(glm::vec2 distance) {
    moveContent({horizontal ? distance.x : 0.0f, vertical ? distance.y : 0.0f});
    clampContent();
}

void ScrollView::dragByPixels(glm::vec2 from, glm::vec2 to) {
    const Camera* camera = Camera::main();
    Node* view = viewport();
    if (!camera || !view) return;
    // Both pixels are converted into the viewport's units before subtracting, so the content keeps
    // up with the finger whatever the camera's zoom or the panel's scale.
    const glm::vec3 a = view->inverseTransformPoint(camera->screenToWorldPoint({from, 0.0f}));
    const glm::vec3 b = view->inverseTransformPoint(camera->screenToWorldPoint({to, 0.0f}));
    scrollBy(glm::vec2(b - a));
}

float ScrollView::verticalNormalizedPosition() const {
    Extent e{};
    if (!extent(1, e)) return 1.0f;
    const float overflow = (e.contentHigh - e.contentLow) - (e.viewHigh - e.viewLow);
    // Content that fits counts as being at the top; returning here also keeps the division below
    // from meeting zero.
    if (overflow <= 0.0f) return 1.0f;
    // With an overflow of 300 and the viewport's top at 100, a content top at 175 gives 1 - 75 /
    // 300 = 0.75.
    return std::clamp(1.0f - (e.contentHigh - e.viewHigh) / overflow, 0.0f, 1.0f);
}

// Works even when vertical is off, as it bypasses scrollBy. The clamped position already lies in
// bounds, so no clampContent follows: 0.75 with an overflow of 300 puts the top 75 above the
// viewport's.
void ScrollView::setVerticalNormalizedPosition(float position) {
    Extent e{};
    if (!extent(1, e)) return;
    const float overflow = std::max(0.0f, (e.contentHigh - e.contentLow) - (e.viewHigh - e.viewLow));
    const float top = e.viewHigh + (1.0f - std::clamp(position, 0.0f, 1.0f)) * overflow;
    moveContent({0.0f, top - e.contentHigh});
}

}  // namespace bl
