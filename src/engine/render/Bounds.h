// An axis-aligned box given by its corners: what a shape covers in its node's local space, and what a
// collider fits itself to.
#pragma once

#include <algorithm>
#include <limits>

#include <glm/glm.hpp>

namespace bl {

struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds fromCenterSize(const glm::vec3& center, const glm::vec3& size) {
        const glm::vec3 half = glm::abs(size) * 0.5f;
        return {center - half, center + half};
    }

    // Nothing encapsulated yet.
    bool isEmpty() const { return min.x > max.x; }
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }

    void encapsulate(const glm::vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void encapsulate(const Bounds& other) {
        if (other.isEmpty()) return;
        encapsulate(other.min);
        encapsulate(other.max);
    }

    // The box around this one after an affine transform (its eight corners, transformed).
    Bounds transformed(const glm::mat4& transform) const {
        Bounds out;
        if (isEmpty()) return out;
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 p{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
            out.encapsulate(glm::vec3(transform * glm::vec4(p, 1.0f)));
        }
        return out;
    }
};

}  // namespace bl
