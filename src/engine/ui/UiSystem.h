// Lays out interface rectangles before picking and drawing, finds the interface element under a pixel
// and turns pointer events into button clicks, toggles and scrolling. (Stub: the interface module fills this in.)
#pragma once

#include <glm/glm.hpp>

namespace bl {

class Scene;
class Node;

class UiSystem {
public:
    void layout(Scene& scene);
    // The topmost interface element under the pixel that blocks taps (buttons, toggles, scroll views,
    // shades marked as blocking), or nullptr. The input system asks this before picking 3D colliders.
    Node* raycast(Scene& scene, glm::vec2 pixel);
    // Pointer events from the input system; hit is what raycast gave at that pixel.
    void onPointerDown(int fingerId, Node* hit, glm::vec2 pixel);
    void onPointerMove(int fingerId, glm::vec2 pixel);
    void onPointerUp(int fingerId, Node* hit, glm::vec2 pixel);
};

}  // namespace bl
