// The headless sound output: once per simulated frame it takes one frame's worth of the mix. Nobody
// listens to a headless run, so by default it only moves the mix on (every sound starts, plays and ends
// as it would, and nothing is synthesised); a test that measures the sound turns listening on before
// the engine is made, and then it pulls real sound and keeps what the test asks about (how loud, how
// much sound), optionally every sample.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace bl {

class RecordingAudioDevice : public AudioDevice {
public:
    static constexpr int rate = 44100;

    int sampleRate() const override { return rate; }
    bool listens() const override { return listening_ || keepSamples_; }
    void setSkip(SkipCallback skip) override { skip_ = std::move(skip); }
    void start(RenderCallback render) override { render_ = std::move(render); }
    void stop() override {
        render_ = nullptr;
        skip_ = nullptr;
    }
    bool isStarted() const { return static_cast<bool>(render_); }

    // Pulls real sound from now on (the mixer synthesises and mixes it).
    void listen(bool on) { listening_ = on; }
    // Asks the mixer for `seconds` of sound, or moves it on by as much (the runner calls this once per frame).
    void pull(double seconds);

    // Keeps every pulled sample (interleaved stereo) in samples(); off by default. Listens.
    void keepSamples(bool keep) { keepSamples_ = keep; }
    const std::vector<float>& samples() const { return samples_; }

    // Frames pulled or moved on.
    int64_t framesPulled() const { return framesPulled_; }
    // Frames where either channel was not silent.
    int64_t audibleFrames() const { return audibleFrames_; }
    float peak() const { return peak_; }
    void clearRecord();

private:
    RenderCallback render_;
    SkipCallback skip_;
    std::vector<float> buffer_;
    std::vector<float> samples_;
    bool listening_ = false;
    bool keepSamples_ = false;
    double owedFrames_ = 0.0;  // fractions of a frame carried to the next pull
    int64_t framesPulled_ = 0;
    int64_t audibleFrames_ = 0;
    float peak_ = 0.0f;
};

}  // namespace bl
