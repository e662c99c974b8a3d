// Remembers the Euler angles the tweens last gave each node, so chained rotations continue from them
// rather than from angles read back out of the rotation (which may name it the other way round).
#pragma once

#include <cstdint>
#include <unordered_map>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace bl {

class Node;

class EulerHints {
public:
    // The angles last written to node, if its rotation is still exactly what they made; else read back.
    glm::vec3 localEuler(const Node& node) const;
    // Sets node's local rotation from angles and remembers them.
    void setLocalEuler(Node& node, const glm::vec3& degrees);

private:
    struct Hint {
        uint32_t generation;
        glm::quat rotation;
        glm::vec3 degrees;
    };
    void forgetDeadNodes();

    std::unordered_map<uint32_t, Hint> hints_;  // by object slot
};

}  // namespace bl
