// The interface icons as signed distances in GLSL, for the quad shader (with the rounded box the other patterns use):
// each icon lives in a square from -1 to 1 (y up) and iconDistance(pattern, p) gives the distance to its edge in those
// units, negative inside. The quad shader scales it to pixels, so the icons stay crisp at any size.
#pragma once

namespace bl {

// Pattern numbers match QuadPattern: 6 arrow left, 7 arrow right, 8 arrow back, 9 bulb, 10 gear, 11 globe, 12 person.
constexpr const char* kIconShapesGlsl = R"(
float segmentDistance(vec2 p, vec2 a, vec2 b) {
    vec2 pa = p - a, ba = b - a;
    return length(pa - ba * clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0));
}

float roundedBox(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

// A chevron pointing left, with round ends.
float chevronIcon(vec2 p) {
    p.x += 0.12;
    return min(segmentDistance(p, vec2(0.3, 0.62), vec2(-0.3, 0.0)),
               segmentDistance(p, vec2(-0.3, 0.0), vec2(0.3, -0.62))) - 0.15;
}

// A return arrow: the head points left at the top, the stem bends round on the right and comes back below.
float backIcon(vec2 p) {
    p -= vec2(-0.02, -0.08);
    const float radius = 0.38;
    vec2 centre = vec2(0.2, 0.0);
    vec2 q = p - centre;
    float bend = q.x >= 0.0 ? abs(length(q) - radius) : 1e3;
    float stroke = min(bend, segmentDistance(p, vec2(-0.58, radius), centre + vec2(0.0, radius)));
    stroke = min(stroke, segmentDistance(p, centre - vec2(0.0, radius), vec2(-0.3, -radius)));
    vec2 tip = vec2(-0.62, radius);
    stroke = min(stroke, segmentDistance(p, tip, tip + vec2(0.3, 0.3)));
    stroke = min(stroke, segmentDistance(p, tip, tip + vec2(0.3, -0.3)));
    return stroke - 0.11;
}

// A round glass over a narrowing neck, then two bands of the screw base.
float bulbIcon(vec2 p) {
    float glass = length(p - vec2(0.0, 0.22)) - 0.56;
    float neck = roundedBox(p - vec2(0.0, -0.24), vec2(0.27 + 0.1 * clamp(p.y + 0.4, 0.0, 1.0), 0.16), 0.04);
    float upperBand = roundedBox(p - vec2(0.0, -0.56), vec2(0.26, 0.07), 0.06);
    float lowerBand = roundedBox(p - vec2(0.0, -0.8), vec2(0.17, 0.07), 0.07);
    return min(min(glass, neck), min(upperBand, lowerBand));
}

// A wheel with eight teeth and a hole.
float gearIcon(vec2 p) {
    const float sector = 6.2831853 / 8.0;
    float r = length(p);
    float a = mod(atan(p.y, p.x) + sector * 0.5, sector) - sector * 0.5;
    vec2 q = r * vec2(cos(a), sin(a));
    float tooth = roundedBox(q - vec2(0.74, 0.0), vec2(0.2, 0.15), 0.05);
    float wheel = min(r - 0.62, tooth);
    return max(wheel, 0.25 - r);
}

// An outlined globe with its middle meridian, one bent meridian each side, the equator and two parallels.
float globeIcon(vec2 p) {
    const float radius = 0.84, line = 0.075;
    float r = length(p);
    float outline = abs(r - radius);
    vec2 bent = vec2(0.4, radius);
    float k = length(p / bent);
    float meridian = abs((k - 1.0) * k / max(length(p / (bent * bent)), 1e-4));
    meridian = min(meridian, abs(p.x));
    float parallels = min(abs(p.y), abs(abs(p.y) - 0.42));
    float inner = max(min(meridian, parallels), r - radius);
    return min(outline, inner) - line;
}

// A head over rounded shoulders.
float personIcon(vec2 p) {
    float head = length(p - vec2(0.0, 0.4)) - 0.32;
    float shoulders = roundedBox(p - vec2(0.0, -0.46), vec2(0.66, 0.4), 0.38);
    shoulders = max(shoulders, -0.82 - p.y);
    return min(head, shoulders);
}

float iconDistance(int pattern, vec2 p) {
    if (pattern == 6) return chevronIcon(p);
    if (pattern == 7) return chevronIcon(vec2(-p.x, p.y));
    if (pattern == 8) return backIcon(p);
    if (pattern == 9) return bulbIcon(p);
    if (pattern == 10) return gearIcon(p);
    if (pattern == 11) return globeIcon(p);
    return personIcon(p);
}
)";

}  // namespace bl
