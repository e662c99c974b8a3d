// Appends screen-space quads (four corners each, in the order bottom left, bottom right, top right, top left) for
// pictures, glyphs and particles.
#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "platform/sdl/render/ScreenQuad.h"

namespace bl {

class QuadWriter {
public:
    explicit QuadWriter(std::vector<ScreenVertex>& out) : out_(out) {}

    // A picture over a parallelogram of screen corners; halfSize is its half extent along its own axes.
    void picture(const std::array<glm::vec2, 4>& corners, glm::vec2 halfSize, float radius, float thickness,
                 QuadPattern pattern, glm::vec4 color);
    // A glyph over screen corners, with the atlas rectangle it shows (uvMin at its top left).
    void glyph(const std::array<glm::vec2, 4>& corners, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color);
    // A round particle facing the screen, at a clip-space depth.
    void dot(glm::vec2 centre, float depth, float radius, glm::vec4 color);

private:
    std::vector<ScreenVertex>& out_;
};

}  // namespace bl
