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
    float sample(int64_t frame, int channel) const {
        return samples[static_cast<size_t>(frame * channels + std::min(channel, channels - 1))];
    }
    float peak() const {
        float loudest = 0.0f;
        for (float s : samples) loudest = std::max(loudest, std::fabs(s));
        return loudest;
    }
    // Interleaved stereo (a mono sound on both sides).
    std::vector<float> stereo() const {
        if (channels == 2) return samples;
        std::vector<float> out(2 * samples.size());
        for (size_t i = 0; i < samples.size(); ++i) out[2 * i] = out[2 * i + 1] = samples[i];
        return out;
    }
    void scale(float gain) {
        for (float& s : samples) s *= gain;
    }
};

}  // namespace bl
