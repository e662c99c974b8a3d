// The master bus's soft limiter: the mix never passes its ceiling and never distorts. It looks a few
// milliseconds ahead, so the gain has already eased down when a peak arrives (no hard clip, no click),
// and eases back up slowly once the peak has passed. The output is late by the look-ahead.
#pragma once

#include <vector>

namespace bl {

class MasterLimiter {
public:
    static constexpr float kCeiling = 0.891f;  // -1 dBFS
    static constexpr float kLookaheadSeconds = 0.005f;
    static constexpr float kReleaseSeconds = 0.15f;

    explicit MasterLimiter(int sampleRate = 44100);

    // Limits interleaved stereo in place.
    void process(float* stereo, int frames);
    int latencyFrames() const { return window_ - 1; }
    // The gain applied to the last frame put out (1: untouched).
    float gain() const { return gain_; }

private:
    bool atRest(const float* stereo, int frames) const;
    void passThrough(float* stereo, int frames);

    int window_;
    float releaseStep_;
    std::vector<float> delayed_;         // interleaved stereo ring of window_ frames
    std::vector<float> needed_;          // ring: the gain each input frame needs
    std::vector<float> minimum_;         // ring: the lowest need over the window ending at each frame
    std::vector<long long> candidates_;  // monotonic queue of frame numbers, for the sliding minimum
    int head_ = 0, tail_ = 0;            // candidates_ used as a ring
    long long frame_ = 0;
    double boxSum_ = 0.0;
    float gain_ = 1.0f;
};

}  // namespace bl
