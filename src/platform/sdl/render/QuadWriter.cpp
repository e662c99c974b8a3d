/*
 * Turns each picture, glyph or particle into four vertices at the end of the caller's list, with
 * everything the shader needs repeated on each corner. Nothing is drawn here, and the order of
 * calls becomes the order in the list.
 */
#include "platform/sdl/render/QuadWriter.h"

namespace bl {
namespace {
// Same order as the corners callers pass, since both are read with one index.
constexpr std::array<glm::vec2, 4> kCornerSigns{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
}

void QuadWriter::picture(const std::array<glm::vec2, 4>& corners, glm::vec2 halfSize, float radius, float thickness,
                         QuadPattern pattern, glm::vec4 color) {
    const glm::vec4 shape(halfSize, radius, thickness);
    for (int i = 0; i < 4; ++i)
        out_.push_back({glm::vec3(corners[i], 0.0f), kCornerSigns[i] * halfSize, glm::vec2(0.0f), color, shape,
                        static_cast<float>(pattern)});
}

void QuadWriter::glyph(const std::array<glm::vec2, 4>& corners, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color) {
    // v grows downwards in the atlas, so the bottom corners take uvMax.y: for uvMin (0.1, 0.2) and
    // uvMax (0.3, 0.4), bottom left gets (0.1, 0.4).
    const std::array<glm::vec2, 4> uvs{{{uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}, uvMin}};
    for (int i = 0; i < 4; ++i)
        out_.push_back({glm::vec3(corners[i], 0.0f), glm::vec2(0.0f), uvs[i], color, glm::vec4(0.0f),
                        static_cast<float>(QuadPattern::Glyph)});
}

void QuadWriter::dot(glm::vec2 centre, float depth, float radius, glm::vec4 color) {
    const glm::vec2 half(radius);
    for (int i = 0; i < 4; ++i)
        out_.push_back({glm::vec3(centre + kCornerSigns[i] * half, depth), kCornerSigns[i] * half, glm::vec2(0.0f),
                        color, glm::vec4(half, 0.0f, 0.0f), static_cast<float>(QuadPattern::SoftDot)});
}

}  // namespace bl
