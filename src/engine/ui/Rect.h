// An axis-aligned rectangle in a node's local plane: interface layout and hit tests use it.
#pragma once

#include <glm/glm.hpp>

namespace bl {

struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    float width() const { return size.x; }
    float height() const { return size.y; }
    // A point of the rectangle: (0, 0) is the bottom-left corner, (1, 1) the top-right.
    glm::vec2 pointAt(glm::vec2 normalized) const { return min + size * normalized; }
    bool contains(glm::vec2 point) const {
        const glm::vec2 high = max();
        return point.x >= min.x && point.x <= high.x && point.y >= min.y && point.y <= high.y;
    }
};

}  // namespace bl
