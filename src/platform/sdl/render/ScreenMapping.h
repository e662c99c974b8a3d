// Where world points land on the render target: pixels from the bottom left (y up) and clip-space depth, by the same
// view and projection the shapes are drawn with, so pictures, glyphs and 3D agree.
#pragma once

#include <glm/glm.hpp>

namespace bl {

struct ScreenMapping {
    glm::mat4 viewProjection{1.0f};
    glm::vec2 size{1.0f};

    glm::vec3 toScreen(const glm::vec3& world) const {
        const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
        const glm::vec3 ndc = glm::vec3(clip) / clip.w;
        return {(ndc.x * 0.5f + 0.5f) * size.x, (ndc.y * 0.5f + 0.5f) * size.y, ndc.z};
    }
    // Pixels per world unit on screen (the camera is orthographic, so this holds at every depth).
    float pixelsPerWorldUnit() const {
        const glm::vec3 rowY(viewProjection[0][1], viewProjection[1][1], viewProjection[2][1]);
        return glm::length(rowY) * size.y * 0.5f;
    }
};

}  // namespace bl
