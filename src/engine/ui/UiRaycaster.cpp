// The interface raycast, in reverse draw order.
#include "engine/ui/UiRaycaster.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiParts.h"

namespace bl {

Node* UiRaycaster::raycast(const std::vector<Canvas*>& canvases, const Camera& camera, glm::vec2 pixel) {
    const Ray ray = camera.screenPointToRay(pixel);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Node& top = *(*it)->node();
        if (!top.activeInHierarchy()) continue;
        if (Node* hit = hitInTree(top, RectTransform::parentRectOf(top), ray)) return hit;
    }
    return nullptr;
}

Node* UiRaycaster::hitInTree(Node& node, const Rect& parent, const Ray& ray) {
    if (!node.activeSelf()) return nullptr;
    const UiParts parts = UiParts::of(node);
    if (!parts.groupBlocksRaycasts) return nullptr;
    const Rect own = parts.ownRect(parent);
    bool contentShown = true;
    if (parts.scroll) {
        // A scroll view shows its content only inside its viewport, so only there can it be tapped.
        const Node* view = parts.scroll->viewport();
        const auto* viewRect = view ? view->getComponent<RectTransform>() : nullptr;
        if (viewRect) contentShown = hitsRect(*view, view == &node ? own : viewRect->rect(), ray);
    }
    if (contentShown)
        for (size_t i = node.childCount(); i-- > 0;)
            if (Node* hit = hitInTree(*node.child(i), own, ray)) return hit;
    return parts.blocksTaps && parts.rect && hitsRect(node, own, ray) ? &node : nullptr;
}

bool UiRaycaster::hitsRect(const Node& node, const Rect& rect, const Ray& ray) {
    // Solved with the node's axes rather than an inverse matrix: this runs for every blocking element.
    const glm::mat4& toWorld = node.localToWorld();
    const glm::vec3 origin(toWorld[3]), axisX(toWorld[0]), axisY(toWorld[1]);
    const glm::vec3 normal = glm::cross(axisX, axisY);
    const float facing = glm::dot(ray.direction, normal);
    if (facing == 0.0f) return false;  // the ray runs along the rectangle's plane
    const float along = glm::dot(origin - ray.origin, normal) / facing;
    if (along < 0.0f) return false;
    const glm::vec3 offset = ray.origin + ray.direction * along - origin;
    const float xx = glm::dot(axisX, axisX), xy = glm::dot(axisX, axisY), yy = glm::dot(axisY, axisY);
    const float determinant = xx * yy - xy * xy;
    if (determinant <= 0.0f) return false;  // squashed flat
    const float ox = glm::dot(offset, axisX), oy = glm::dot(offset, axisY);
    return rect.contains({(ox * yy - oy * xy) / determinant, (oy * xx - ox * xy) / determinant});
}

}  // namespace bl
