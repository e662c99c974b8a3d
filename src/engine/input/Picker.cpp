/*
 * Finds what lies under a pixel in two stages: the interface is asked first, and only if it has no
 * element there is a ray sent from the main camera against the colliders. The collider stage is a
 * linear walk over BoxCollider::all() that keeps the nearest hit. selectableOf() then turns a hit
 * into the object that answers to it by climbing the node tree.
 */
#include "engine/input/Picker.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Selectable.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiSystem.h"

namespace bl {
namespace {

// A collider taken off its node (destroyComponent) still points at the node until it is freed.
bool isAttached(const BoxCollider& collider) {
    const auto& components = collider.node()->components();
    return std::any_of(components.begin(), components.end(), [&](auto& c) { return c.get() == &collider; });
}

// A hint to load memory that is needed soon; nothing where the compiler has no such hint.
inline void prefetch(const void* address) {
#if defined(__GNUC__)
    __builtin_prefetch(address);
#endif
}

}  // namespace

Node* PickHit::node() const {
    if (interfaceElement) return interfaceElement;
    return collider ? collider->node() : nullptr;
}

bool PickHit::lands(const Node& target) const {
    const Node* hit = node();
    if (!hit) return false;
    if (hit->isChildOf(&target)) return true;
    return interfaceElement && target.isChildOf(interfaceElement);
}

PickHit Picker::pick(Scene& scene, glm::vec2 pixel) {
    if (Engine* engine = Engine::currentOrNull())
        if (Node* element = engine->ui().raycast(scene, pixel)) {
            PickHit hit;
            hit.interfaceElement = element;
            return hit;
        }
    return pickColliders(scene, pixel);
}

PickHit Picker::pickColliders(const Scene& scene, glm::vec2 pixel) {
    const Camera* camera = Camera::main();
    // Without a main camera there is no ray, so the result is an empty hit.
    if (!camera) return {};
    Ray ray = camera->screenPointToRay(pixel);
    // raycastColliders() needs a unit direction so that its distances, and the point computed from
    // them, are in world units.
    ray.direction = glm::normalize(ray.direction);
    return raycastColliders(scene, ray);
}

PickHit Picker::raycastColliders(const Scene& scene, const Ray& ray) {
    PickHit best;
    const std::vector<BoxCollider*>& colliders = BoxCollider::all();
    const size_t count = colliders.size();
    for (size_t i = 0; i < count; ++i) {
        // The walk is bound by memory, not arithmetic: fetch colliders and their nodes a few steps ahead.
        if (i + 8 < count) prefetch(colliders[i + 8]);
        // Calling node() reads the collider itself, which the hint eight steps ahead requested
        // four rounds earlier.
        if (i + 4 < count) prefetch(colliders[i + 4]->node());
        BoxCollider* collider = colliders[i];
        const Node* node = collider->node();
        // The registry is not limited to one scene, so colliders of other scenes are filtered out
        // here.
        if (!collider->enabled() || !node || node->scene() != &scene || !node->activeInHierarchy()) continue;
        float distance = 0.0f;
        // isAttached() searches the node's component list, so it comes last and runs only for a
        // hit that would become the new best. At equal distances the collider found first stays.
        if (!collider->raycast(ray, distance) || (best.collider && distance >= best.distance) || !isAttached(*collider))
            continue;
        best.collider = collider;
        best.distance = distance;
    }
    if (best.collider) best.point = ray.origin + ray.direction * best.distance;
    return best;
}

Selectable* Picker::selectableOf(const PickHit& hit) {
    if (hit.interfaceElement || !hit.collider) return nullptr;
    // A disabled selectable does not end the search: others on the same node and then the parents
    // are still tried.
    for (Node* n = hit.collider->node(); n; n = n->parent())
        for (Selectable* selectable : n->getComponents<Selectable>())
            if (selectable->enabled()) return selectable;
    return nullptr;
}

}  // namespace bl
