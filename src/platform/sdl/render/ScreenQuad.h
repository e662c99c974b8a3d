// One corner of a screen-space quad: interface pictures, glyphs and particles all travel as these. The fragment shader
// turns the pattern and its shape numbers into a rounded box, a ring, an ellipse, a glyph, a soft dot or an icon,
// antialiased over one pixel.
#pragma once

#include <glm/glm.hpp>

namespace bl {

enum class QuadPattern {
    Box,
    Ellipse,
    Ring,
    Glyph,
    Gradient,
    SoftDot,
    // Icons, centred in the quad and fitted into its short side (see IconShapes.h).
    ArrowLeft,
    ArrowRight,
    ArrowBack,
    Bulb,
    Gear,
    Globe,
    Person,
};

struct ScreenVertex {
    glm::vec3 position;  // pixels from the bottom left, and clip-space depth
    glm::vec2 local;     // pixels from the quad's centre along its own axes
    glm::vec2 uv;        // glyph atlas coordinates
    glm::vec4 color;     // straight alpha
    glm::vec4 shape;     // half width, half height, corner radius, ring thickness (pixels)
    float pattern;       // a QuadPattern
};

}  // namespace bl
