// Euler angles in degrees, applied z, then x, then y (left-handed, y up, z away from the viewer),
// read back in [0, 360).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace bl {

glm::quat quatFromEuler(const glm::vec3& degrees);
glm::vec3 eulerFromQuat(const glm::quat& rotation);
// An angle in [0, 360).
float normalizeAngle(float degrees);
// The signed difference b - a in (-180, 180].
float deltaAngle(float a, float b);

}  // namespace bl
