#include "engine/core/Euler.h"

#include <cmath>

namespace bl {

glm::quat quatFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

float normalizeAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    // Round tiny float noise so 359.99997 reads as 0 and a quarter turn reads as exactly 90.
    const float rounded = std::round(a * 1000.0f) / 1000.0f;
    if (std::fabs(rounded - a) < 1e-3f) a = rounded;
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

float deltaAngle(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

glm::vec3 eulerFromQuat(const glm::quat& rotation) {
    // R = Ry * Rx * Rz; with m[col][row] in glm.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float r12 = m[2][1];  // row 1, column 2 = -sin(x)
    float x, y, z;
    if (std::fabs(r12) < 0.99999f) {
        x = std::asin(-r12);
        y = std::atan2(m[2][0], m[2][2]);  // r02, r22
        z = std::atan2(m[0][1], m[1][1]);  // r10, r11
    } else {
        // Looking straight up or down: only y + z or y - z is defined; keep z at 0.
        x = r12 < 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);  // -r20, r00
        z = 0;
    }
    return {normalizeAngle(glm::degrees(x)), normalizeAngle(glm::degrees(y)), normalizeAngle(glm::degrees(z))};
}

}  // namespace bl
