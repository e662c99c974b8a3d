// Mixer levels: decibels to linear gain, where -80 dB or less is silence.
#pragma once

#include <cmath>

namespace bl {

inline constexpr float kSilentDecibels = -80.0f;

inline float decibelsToGain(float decibels) {
    if (decibels <= kSilentDecibels) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

inline float gainToDecibels(float gain) {
    if (gain <= 0.0001f) return kSilentDecibels;
    return 20.0f * std::log10(gain);
}

}  // namespace bl
