// Float samples being made into a sound (synthesised, levelled, voiced for phones) before they are kept
// as a clip: the steps that shape a sound work on these, so the clip's 16-bit values are rounded once.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace bl {

struct SampleBuffer {
    int channels = 1;
    int sampleRate = 44100;
    std::vector<float> samples;  // interleaved when stereo

    int64_t frames() const { return static_cast<int64_t>(samples.size()) / std::max(channels, 1); }
    float peak() const {
        float loudest = 0.0f;
        for (float s : samples) loudest = std::max(loudest, std::fabs(s));
        return loudest;
    }
    void scale(float gain) {
        for (float& s : samples) s *= gain;
    }
};

}  // namespace bl
