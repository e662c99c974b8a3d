// The per-sample work of one tone. Square and saw are band-limited with polyBLEP so high notes stay clean.
#include "engine/audio/SynthVoice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace bl {
namespace {

// A tone is rendered here in short control blocks. For each block render() works out the pitch
// factor, the low-pass cutoff and the level to reach by its end, and renderBlock then runs
// oscillator, filters and gains sample by sample, adding to the output. Phases, filter states, the
// random state and the frame position stay in the voice between calls, so a tone can be rendered
// in pieces, but only forwards. The constructor turns the tone's sweeps into per-frame ratios, so
// a sweep is a plain multiplication.
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// About 0.36 ms at 44.1 kHz. Longer blocks would cost less but make envelopes and vibrato move in
// coarser steps.
constexpr int kControlFrames = 16;
constexpr int kSineTableSize = 4096;

// One period of a sine with a guard point, read with linear interpolation.
const std::array<float, kSineTableSize + 1>& sineTable() {
    // Built on first use and shared by all voices; the language makes this initialisation happen
    // once even with several threads.
    static const auto table = [] {
        std::array<float, kSineTableSize + 1> values{};
        for (int i = 0; i <= kSineTableSize; ++i) values[i] = static_cast<float>(std::sin(kTwoPi * i / kSineTableSize));
        return values;
    }();
    return table;
}

float tableSine(double phase) {
    // The phase must be at least 0 and below 1, which renderBlock's wrapping ensures. At 0.25 this
    // is entry 1024, the sine's top; at 1.0 the read of index + 1 would pass the guard point.
    const double position = phase * kSineTableSize;
    const int index = static_cast<int>(position);
    const float frac = static_cast<float>(position - index);
    const auto& table = sineTable();
    return table[index] + (table[index + 1] - table[index]) * frac;
}

// The correction that removes most aliasing from a jump of the naive waveform at phase 0.
double polyBlep(double phase, double step) {
    // Right after the jump the correction climbs from -1 to 0, and in the last step before it,
    // from 0 to 1. A step of 0 enters neither branch, so nothing is divided by zero.
    if (phase < step) {
        double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

float onePoleCoefficient(double cutoff, int sampleRate) {
    // The result is the share of the remaining distance a filter moves per sample: about 0.133 for
    // 1000 Hz at 44.1 kHz. Higher cutoffs are held at 0.45 of the sample rate.
    return static_cast<float>(1.0 - std::exp(-kTwoPi * std::min(cutoff, 0.45 * sampleRate) / sampleRate));
}

double semitonesToRatio(double semitones) { return std::exp2(semitones / 12.0); }

}  // namespace

SynthVoice::SynthVoice(const Tone& tone, int sampleRate)
    : tone_(tone),
      sampleRate_(sampleRate),
      inverseRate_(1.0 / sampleRate),
      length_(std::max<int64_t>(1, static_cast<int64_t>(std::ceil(tone.length() * sampleRate)))),
      frequency_(std::max(0.0f, tone.frequency)),
      random_(tone.seed * 2654435761u + 0x9e3779b9u) {
    const double sweepSeconds = tone.sweepTime > 0.0f ? tone.sweepTime : tone.length();
    sweepFrames_ = std::max<int64_t>(1, static_cast<int64_t>(sweepSeconds * sampleRate));
    // One multiplication per frame reaches the end pitch: 440 to 880 Hz over 1000 frames is a
    // ratio of about 1.000693. A start of 0 Hz cannot be swept this way and would divide by zero.
    sweepRatio_ = tone.frequencyEnd > 0.0f && frequency_ > 0.0
                      ? std::pow(tone.frequencyEnd / frequency_, 1.0 / static_cast<double>(sweepFrames_))
                      : 1.0;
    lowPassCutoff_ = tone.lowPass;
    lowPassRatio_ = tone.lowPass > 0.0f && tone.lowPassEnd > 0.0f
                        ? std::pow(tone.lowPassEnd / tone.lowPass, 1.0 / static_cast<double>(length_))
                        : 1.0;
    const float pan = std::clamp(tone.pan, -1.0f, 1.0f);
    // Panning only lowers the far side: 0.5 gives left half gain and right full gain, and the
    // centre leaves both full.
    leftGain_ = tone.gain * std::min(1.0f, 1.0f - pan);
    rightGain_ = tone.gain * std::min(1.0f, 1.0f + pan);
    if (tone.highPass > 0.0f) highPassCoefficient_ = onePoleCoefficient(tone.highPass, sampleRate);
    if (tone.lowPass > 0.0f) lowPassCoefficient_ = onePoleCoefficient(lowPassCutoff_, sampleRate);
    // The walk starts from 0, so the tone begins in tune and drifts towards this first target.
    if (tone.wobbleDepth != 0.0f && tone.wobbleRate > 0.0f) wobbleTo_ = nextRandom();
    // The first block ramps from this level. With no attack it is already full, so the onset is
    // not softened.
    level_ = envelopeAt(0.0) * tremoloAt(0.0);
}

float SynthVoice::envelopeAt(double t) const {
    const Envelope& e = tone_.envelope;
    auto held = [&e](double time) -> double {
        // Strict comparisons skip an attack or decay of 0 without dividing by it. With attack
        // 0.01, decay 0.1 and sustain 0.5, time 0.06 is halfway down the decay and gives 0.5 + 0.5
        // · 0.25 = 0.625.
        if (time < e.attack) return time / e.attack;
        time -= e.attack;
        if (time < e.decay) {
            double rest = 1.0 - time / e.decay;
            return e.sustain + (1.0 - e.sustain) * rest * rest;
        }
        return e.sustain;
    };
    if (t < tone_.duration) return static_cast<float>(held(t));
    if (e.release <= 0.0f) return 0.0f;
    // The release falls from whatever level was reached at the duration, even in mid-attack: a
    // tone of 0.005 s with a 0.01 s attack releases from 0.5, and is at 0.125 halfway through. The
    // lower bound stops the square from rising again past the end.
    double rest = std::max(0.0, 1.0 - (t - tone_.duration) / e.release);
    return static_cast<float>(held(tone_.duration) * rest * rest);
}

float SynthVoice::tremoloAt(double phase) const {
    if (tone_.tremoloDepth <= 0.0f || tone_.tremoloRate <= 0.0f) return 1.0f;
    // Starts at full level and dips to 1 - depth at half a period, so tremolo never makes a tone
    // louder.
    return 1.0f - tone_.tremoloDepth * (0.5f - 0.5f * static_cast<float>(std::cos(kTwoPi * phase)));
}

float SynthVoice::nextRandom() {
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    return static_cast<float>(random_) / 2147483648.0f - 1.0f;
}

float SynthVoice::advanceWobble(int frames) {
    // A smooth random walk: a new target every 1/rate seconds, eased towards with a cosine.
    wobblePhase_ += tone_.wobbleRate * frames * inverseRate_;
    if (wobblePhase_ >= 1.0) {
        // A block may span more than one period, so all whole periods are dropped. The old target
        // becomes the new start, which keeps the drift free of jumps.
        wobblePhase_ -= std::floor(wobblePhase_);
        wobbleFrom_ = wobbleTo_;
        wobbleTo_ = nextRandom();
    }
    const float ease = 0.5f - 0.5f * static_cast<float>(std::cos(std::numbers::pi * wobblePhase_));
    return (wobbleFrom_ + (wobbleTo_ - wobbleFrom_) * ease) * tone_.wobbleDepth;
}

template <Waveform wave>
void SynthVoice::renderBlock(float* out, int frames, double frequencyFactor, float level, float levelStep) {
    // State lives in locals for the loop: stores to `out` could otherwise alias the members.
    const bool sweeping = frame_ < sweepFrames_;
    const bool lowPass = tone_.lowPass > 0.0f;
    const bool highPass = tone_.highPass > 0.0f;
    // The limits keep a pulse's two edges apart.
    const double width = std::clamp(static_cast<double>(tone_.pulseWidth), 0.05, 0.95);
    const float lowPassCoefficient = lowPassCoefficient_, highPassCoefficient = highPassCoefficient_;
    const float leftGain = leftGain_, rightGain = rightGain_;
    const double sweepRatio = sweepRatio_, inverseRate = inverseRate_;
    // Held noise at 0 Hz would never reach a new period and would stay on one value, so it is
    // treated as white noise.
    const bool whiteNoise = !tone_.heldNoise || frequency_ <= 0.0;
    double frequency = frequency_, phase = phase_;
    float lowPass1 = lowPass1_, lowPass2 = lowPass2_, highPassState = highPassState_, noise = noiseValue_;
    // Held noise needs a value before its first period ends, or it would begin with silence.
    if (wave == Waveform::Noise && frame_ == 0) noise = nextRandom();
    const double stepFactor = frequencyFactor * inverseRate;
    // The cap at half a cycle per sample also means one subtraction is enough to wrap the phase.
    double step = std::min(frequency * stepFactor, 0.5);
    for (int i = 0; i < frames; ++i) {
        float value;
        if constexpr (wave == Waveform::Sine) {
            value = tableSine(phase);
        } else if constexpr (wave == Waveform::Triangle) {
            value = static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
        } else if constexpr (wave == Waveform::Saw) {
            // The saw falls at the wrap, so the correction is subtracted: at phase 0 it turns -1
            // into 0, the middle of the jump.
            value = static_cast<float>(2.0 * phase - 1.0 - polyBlep(phase, step));
        } else if constexpr (wave == Waveform::Square) {
            // Moves the falling edge to phase 0, so the same correction serves both edges, with
            // opposite signs.
            double shifted = phase - width;
            if (shifted < 0.0) shifted += 1.0;
            // A narrow pulse sits off centre by 2·width − 1: taken away, so the wave carries no offset.
            value = static_cast<float>((phase < width ? 1.0 : -1.0) + polyBlep(phase, step) - polyBlep(shifted, step) -
                                       (2.0 * width - 1.0));
        } else {
            // White noise, or held noise: a new random value once per period (chip-style noise).
            if (whiteNoise || phase + step >= 1.0) noise = nextRandom();
            value = noise;
        }
        phase += step;
        if (phase >= 1.0) phase -= 1.0;
        if (sweeping) {
            // The swept frequency is kept without vibrato or wobble, which enter only through the
            // step; otherwise they would pile up from block to block. Once the sweep's frames are
            // over, the frequency holds.
            frequency *= sweepRatio;
            step = std::min(frequency * stepFactor, 0.5);
        }
        if (lowPass) {
            lowPass1 += lowPassCoefficient * (value - lowPass1);
            lowPass2 += lowPassCoefficient * (lowPass1 - lowPass2);
            value = lowPass2;
        }
        if (highPass) {
            // The state follows the low part of the signal, and taking it away leaves the high
            // part.
            highPassState += highPassCoefficient * (value - highPassState);
            value -= highPassState;
        }
        // Stepping before use makes the block's last frame land on the level render() aimed for.
        level += levelStep;
        value *= level;
        // Adds to what is there, so voices mix in one buffer and the caller must have cleared it.
        out[2 * i] += value * leftGain;
        out[2 * i + 1] += value * rightGain;
    }
    frequency_ = frequency;
    phase_ = phase;
    lowPass1_ = lowPass1;
    lowPass2_ = lowPass2;
    highPassState_ = highPassState;
    noiseValue_ = noise;
}

void SynthVoice::render(float* out, int frames) {
    const bool vibrato = tone_.vibratoDepth != 0.0f && tone_.vibratoRate > 0.0f;
    const bool wobble = tone_.wobbleDepth != 0.0f && tone_.wobbleRate > 0.0f;
    // A finished voice gets a count of 0 and leaves the output untouched.
    const int count = static_cast<int>(std::min<int64_t>(frames, length_ - frame_));
    for (int done = 0; done < count;) {
        // 40 frames, for example, are done as 16, 16 and 8.
        const int n = std::min(kControlFrames, count - done);
        double semitones = 0.0;
        if (vibrato) {
            semitones += tone_.vibratoDepth * std::sin(kTwoPi * vibratoPhase_);
            vibratoPhase_ += tone_.vibratoRate * n * inverseRate_;
        }
        if (wobble) semitones += advanceWobble(n);
        const double frequencyFactor = semitones != 0.0 ? semitonesToRatio(semitones) : 1.0;
        if (lowPassRatio_ != 1.0) {
            // Moves the cutoff on by n frames at once, since the coefficient is renewed per block
            // and not per sample.
            lowPassCutoff_ *= std::pow(lowPassRatio_, n);
            lowPassCoefficient_ = onePoleCoefficient(lowPassCutoff_, sampleRate_);
        }
        // Advanced before it is read, because the level wanted is the one at the block's end;
        // level_ still holds the one at its start.
        tremoloPhase_ += tone_.tremoloRate * n * inverseRate_;
        const float nextLevel = envelopeAt(static_cast<double>(frame_ + n) * inverseRate_) * tremoloAt(tremoloPhase_);
        const float levelStep = (nextLevel - level_) / n;
        float* block = out + 2 * done;
        // Choosing the waveform once per block keeps that test out of the sample loop.
        switch (tone_.wave) {
            case Waveform::Sine:
                renderBlock<Waveform::Sine>(block, n, frequencyFactor, level_, levelStep);
                break;
            case Waveform::Triangle:
                renderBlock<Waveform::Triangle>(block, n, frequencyFactor, level_, levelStep);
                break;
            case Waveform::Saw:
                renderBlock<Waveform::Saw>(block, n, frequencyFactor, level_, levelStep);
                break;
            case Waveform::Square:
                renderBlock<Waveform::Square>(block, n, frequencyFactor, level_, levelStep);
                break;
            case Waveform::Noise:
                renderBlock<Waveform::Noise>(block, n, frequencyFactor, level_, levelStep);
                break;
        }
        // Taking the computed level, not the ramp's sum, keeps rounding errors from building up
        // over blocks.
        level_ = nextLevel;
        frame_ += n;
        done += n;
    }
}

}  // namespace bl
