// Finds the interface element under a screen pixel that stops the tap: canvases from the top one down,
// and in each, later children before earlier ones and children before their parent (the draw order
// reversed). Inactive objects, disabled components and groups that do not block raycasts are skipped;
// scroll view content is hit only inside its viewport.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"

namespace bl {

class Camera;
class Canvas;
class Node;
struct Ray;

class UiRaycaster {
public:
    // canvases in draw order (bottom first).
    static Node* raycast(const std::vector<Canvas*>& canvases, const Camera& camera, glm::vec2 pixel);
    // Whether the ray passes through rect, in node's plane, in front of the ray's start.
    static bool hitsRect(const Node& node, const Rect& rect, const Ray& ray);

private:
    static Node* hitInTree(Node& node, const Rect& parent, const Ray& ray);
};

}  // namespace bl
