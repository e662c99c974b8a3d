// Picks the target's Euler triple that is nearer to the start, then turns each axis the short way.
#include "engine/tween/EulerPath.h"

#include <cmath>

#include "engine/core/Euler.h"

namespace bl {
namespace {

glm::vec3 perAxisTurn(const glm::vec3& from, const glm::vec3& to) {
    return {deltaAngle(from.x, to.x), deltaAngle(from.y, to.y), deltaAngle(from.z, to.z)};
}

float turnLength(const glm::vec3& turn) { return std::fabs(turn.x) + std::fabs(turn.y) + std::fabs(turn.z); }

}  // namespace

glm::vec3 shortestEulerTurn(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 direct = perAxisTurn(from, to);
    const glm::vec3 mirrored = perAxisTurn(from, {180.0f - to.x, to.y + 180.0f, to.z + 180.0f});
    // Prefer the triple as written unless the other is clearly shorter (float noise keeps the direct one).
    return turnLength(mirrored) + 1e-3f < turnLength(direct) ? mirrored : direct;
}

}  // namespace bl
