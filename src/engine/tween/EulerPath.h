// The per-axis turn from one set of Euler angles to another that goes the shortest way.
#pragma once

#include <glm/glm.hpp>

namespace bl {

// Each axis turns by at most 180°. Of the two Euler triples that name the target rotation,
// (x, y, z) and (180 − x, y + 180, z + 180), the one needing less turning overall is taken,
// so angles read back from a rotation never send the turn the long way round.
glm::vec3 shortestEulerTurn(const glm::vec3& from, const glm::vec3& to);

}  // namespace bl
