// Shared helpers of the audio tests: a headless engine, simple clips and measurements of mixed sound.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "support/TestScreenPlatform.h"

namespace bl::audio_test {

using SilentPlatform = TestScreenPlatform;

// What a held clip keeps of a sample value: the nearest 16-bit step.
inline float held(float value) { return std::round(value * AudioClip::kFullScale) / AudioClip::kFullScale; }

// A mono clip holding one value throughout: what comes out of the mixer is its gain times that value (as held:
// held(value)).
inline std::shared_ptr<AudioClip> constantClip(std::string name, double seconds, float value = 0.5f) {
    return std::make_shared<AudioClip>(
        std::move(name), 1, std::vector<float>(static_cast<size_t>(seconds * AudioClip::kSampleRate), value));
}

// Interleaved stereo pulled from the mixer, as a device would. The first pull from a mixer first takes
// the master limiter's few milliseconds of latency, so what a test plays is what it reads from then on.
inline std::vector<float> pull(AudioMixer& mixer, double seconds, int block = 512) {
    if (mixer.renderedFrames() == 0) {
        std::vector<float> latency(2 * static_cast<size_t>(mixer.latencyFrames()));
        mixer.render(latency.data(), mixer.latencyFrames());
    }
    const int frames = static_cast<int>(seconds * mixer.outputSampleRate());
    std::vector<float> out(2 * static_cast<size_t>(frames));
    for (int done = 0; done < frames; done += block)
        mixer.render(out.data() + 2 * done, std::min(block, frames - done));
    return out;
}

inline float meanLevel(const std::vector<float>& stereo, int channel) {
    double sum = 0.0;
    for (size_t i = channel; i < stereo.size(); i += 2) sum += std::fabs(stereo[i]);
    return static_cast<float>(sum / (stereo.size() / 2));
}

}  // namespace bl::audio_test
