// The headless sound output: pulls one frame's worth of mixed sound from the mixer per simulated frame
// and keeps what tests ask about (how loud, how much sound), optionally every sample.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace bl {

class RecordingAudioDevice : public AudioDevice {
public:
    static constexpr int rate = 44100;

    int sampleRate() const override { return rate; }
    void start(RenderCallback render) override { render_ = std::move(render); }
    void stop() override { render_ = nullptr; }
    bool isStarted() const { return static_cast<bool>(render_); }

    // Asks the mixer for `seconds` of sound (the runner calls this once per frame).
    void pull(double seconds);

    // Keeps every pulled sample (interleaved stereo) in samples(); off by default.
    void keepSamples(bool keep) { keepSamples_ = keep; }
    const std::vector<float>& samples() const { return samples_; }

    int64_t framesPulled() const { return framesPulled_; }
    // Frames where either channel was not silent.
    int64_t audibleFrames() const { return audibleFrames_; }
    float peak() const { return peak_; }
    void clearRecord();

private:
    RenderCallback render_;
    std::vector<float> buffer_;
    std::vector<float> samples_;
    bool keepSamples_ = false;
    double owedFrames_ = 0.0;  // fractions of a frame carried to the next pull
    int64_t framesPulled_ = 0;
    int64_t audibleFrames_ = 0;
    float peak_ = 0.0f;
};

}  // namespace bl
