// Where an object is drawn: the box around the shapes of a node and of its active children, in world space,
// and that box as the main camera shows it on screen. For placing things beside an object or fitting it.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"

namespace bl {

class Camera;
class Node;

// Empty when nothing of node is drawn (no shapes, or switched off).
Bounds worldShapeBounds(const Node& node);

// A world box as camera shows it: the least and greatest pixel (origin bottom left) of its eight corners.
struct ScreenBox {
    glm::vec2 min{0.0f}, max{0.0f};
};
ScreenBox screenBoxOf(const Bounds& world, const Camera& camera);

}  // namespace bl
