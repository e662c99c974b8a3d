// This frame's glitch, drawn from the engine's visual random stream from the camera's three strengths: horizontal
// tearing of bands and scanlines (intensity), a sudden vertical jump of the picture (flip intensity) and a split of the
// colour channels (colour intensity).
#pragma once

#include "engine/render/DrawList.h"

namespace bl {

class Random;

struct GlitchFrame {
    float tear = 0.0f;        // 0 … 1: share of torn bands and how far they shift
    float seed = 0.0f;        // picks this frame's bands
    float jump = 0.0f;        // vertical offset of the picture, in picture heights
    float colorSplit = 0.0f;  // red and blue offset sideways, in picture widths

    bool active() const { return tear > 0.0f || jump != 0.0f || colorSplit > 0.0f; }
    // The same number of draws every frame, whatever the strengths, so runs stay reproducible.
    static GlitchFrame draw(const ImageEffects& effects, Random& random);
};

}  // namespace bl
