// What a finger touches at a pixel: first the interface (a blocking element swallows the touch), then the
// nearest enabled box collider on a node active in the hierarchy, along the main camera's ray through
// the pixel. Colliders below interface nodes take part like any other. Test runners use pick() and
// PickHit::lands() to check that a tap lands on what they meant to tap.
#pragma once

#include <glm/glm.hpp>

namespace bl {

class BoxCollider;
class Node;
class Scene;
class Selectable;
struct Ray;

struct PickHit {
    Node* interfaceElement = nullptr;  // the blocking interface element under the pixel; then no collider
    BoxCollider* collider = nullptr;   // otherwise the nearest collider hit, if any
    float distance = 0.0f;             // along the ray from the camera's near plane
    glm::vec3 point{0.0f};             // world point where the ray enters the collider

    bool blockedByInterface() const { return interfaceElement != nullptr; }
    // The interface element, else the collider's node, else nullptr.
    Node* node() const;
    // The touch lands on target: the hit is target or inside it, or target lies inside the interface
    // element that was hit (a label inside a button counts as the button).
    bool lands(const Node& target) const;
};

class Picker {
public:
    // Interface first, then colliders.
    static PickHit pick(Scene& scene, glm::vec2 pixel);
    // Colliders only, along the main camera's ray through the pixel.
    static PickHit pickColliders(const Scene& scene, glm::vec2 pixel);
    // The nearest collider of scene hit by ray (direction of unit length).
    static PickHit raycastColliders(const Scene& scene, const Ray& ray);

    // The enabled selectable on the hit collider's node or nearest above it; none when the interface
    // took the pixel or nothing was hit.
    static Selectable* selectableOf(const PickHit& hit);
    static Selectable* selectableUnder(Scene& scene, glm::vec2 pixel) { return selectableOf(pick(scene, pixel)); }
};

}  // namespace bl
