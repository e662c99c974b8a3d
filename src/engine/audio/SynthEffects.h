// The effects over a whole synthesised mix: a stereo delay and a small reverb, then a soft limit.
#pragma once

#include <vector>

#include "engine/audio/Synth.h"

namespace bl {

class SynthEffects {
public:
    SynthEffects(const EffectSettings& settings, int sampleRate);
    // Processes interleaved stereo in place.
    void process(float* stereo, int frames);
    // Seconds the effects keep sounding after the input stops.
    static double tailSeconds(const EffectSettings& settings);

private:
    struct Comb {
        std::vector<float> buffer;
        size_t index = 0;
        float store = 0.0f;
    };
    struct Allpass {
        std::vector<float> buffer;
        size_t index = 0;
    };
    void runCombs(std::vector<Comb>& combs, const float* input, float* wet, int frames) const;
    static void runAllpass(Allpass& allpass, float* signal, int frames);

    EffectSettings settings_;
    std::vector<float> delayLeft_, delayRight_;
    size_t delayIndex_ = 0;
    std::vector<Comb> combsLeft_, combsRight_;
    std::vector<Allpass> allpassesLeft_, allpassesRight_;
    float combFeedback_ = 0.0f, damping_ = 0.0f;
    std::vector<float> input_, wetLeft_, wetRight_;  // scratch for one block
};

}  // namespace bl
