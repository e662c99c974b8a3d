/*
 * Turns the camera's three strengths and six random values into one frame's tear, jump and colour
 * split. The values are taken before the check for a disabled glitch, which returns the inactive
 * default.
 */
#include "platform/sdl/render/GlitchFrame.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace bl {

GlitchFrame GlitchFrame::draw(const ImageEffects& effects, Random& random) {
    const float seed = random.range(0.0f, 1000.0f);
    const float tearRoll = random.value();
    const float jumpRoll = random.value();
    const float jumpAmount = random.range(-0.3f, 0.3f);
    const float splitRoll = random.value();
    const float splitBurst = random.range(0.5f, 1.5f);
    GlitchFrame frame;
    if (!effects.glitch) return frame;
    const float intensity = std::clamp(effects.glitchIntensity, 0.0f, 1.0f);
    const float flip = std::clamp(effects.glitchFlipIntensity, 0.0f, 1.0f);
    const float color = std::clamp(effects.glitchColorIntensity, 0.0f, 1.0f);
    frame.seed = seed;
    frame.tear = intensity * (0.6f + 0.4f * tearRoll);
    if (jumpRoll < flip * 0.35f) frame.jump = jumpAmount;
    // At full strength the split is 0.003, or 0.009 to 0.021 when splitRoll falls under 0.3.
    frame.colorSplit = color * (0.003f + (splitRoll < 0.3f ? 0.012f * splitBurst : 0.0f));
    return frame;
}

}  // namespace bl
