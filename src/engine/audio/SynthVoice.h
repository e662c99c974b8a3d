// One sounding tone: oscillator, envelope, modulation and filters, rendered in order from its start.
// Envelope, modulation and filter sweeps move at a control rate (every few samples, ramped in between);
// only the oscillator and the filters run per sample.
#pragma once

#include <cstdint>

#include "engine/audio/Synth.h"

namespace bl {

class SynthVoice {
public:
    SynthVoice(const Tone& tone, int sampleRate);

    int64_t lengthFrames() const { return length_; }
    int64_t renderedFrames() const { return frame_; }
    bool finished() const { return frame_ >= length_; }
    // Adds the next `frames` frames (or fewer, if it ends) to interleaved stereo `out`.
    void render(float* out, int frames);

private:
    float envelopeAt(double seconds) const;
    float tremoloAt(double phase) const;
    float nextRandom();
    float advanceWobble(int frames);  // semitones
    template <Waveform wave>
    void renderBlock(float* out, int frames, double frequencyFactor, float level, float levelStep);

    Tone tone_;
    int sampleRate_;
    double inverseRate_;
    int64_t length_;
    int64_t frame_ = 0;
    int64_t sweepFrames_;
    double frequency_;
    double sweepRatio_;  // per frame, until the sweep ends
    double phase_ = 0.0;
    double vibratoPhase_ = 0.0, tremoloPhase_ = 0.0;
    float level_;  // envelope × tremolo at frame_
    float leftGain_, rightGain_;
    uint32_t random_;
    float noiseValue_ = 0.0f;
    float wobbleFrom_ = 0.0f, wobbleTo_ = 0.0f;
    double wobblePhase_ = 0.0;
    double lowPassCutoff_, lowPassRatio_;
    float lowPassCoefficient_ = 1.0f, highPassCoefficient_ = 0.0f;
    float lowPass1_ = 0.0f, lowPass2_ = 0.0f, highPassState_ = 0.0f;
};

}  // namespace bl
