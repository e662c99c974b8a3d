// Delay line and a Schroeder-style reverb (parallel damped combs into series allpasses), per channel.
#include "engine/audio/SynthEffects.h"

#include <algorithm>
#include <cmath>

namespace bl {
namespace {

// Comb and allpass lengths in frames at 44.1 kHz; the right channel's are a little longer for width.
constexpr int kCombLengths[] = {1116, 1277, 1422, 1557};
constexpr int kAllpassLengths[] = {556, 341};
constexpr int kStereoSpread = 23;
constexpr float kAllpassFeedback = 0.5f;
constexpr float kReverbInputGain = 0.09f;

// Sizes 0, 0.5 and 1 give 0.7, 0.84 and 0.98. Staying below 1 makes the combs die away and keeps
// the logarithm in tailSeconds from being zero.
float combFeedbackFor(float size) { return 0.7f + 0.28f * std::clamp(size, 0.0f, 1.0f); }

// Unity below 0.8, then a smooth bend towards 1, so loud peaks never clip harshly.
float softLimit(float x) {
    const float magnitude = std::fabs(x);
    if (magnitude <= 0.8f) return x;
    // The bend meets the straight part at 0.8 with the same slope, so there is no corner. An input
    // of 1.0 comes out at about 0.952.
    const float bent = 0.8f + 0.2f * std::tanh((magnitude - 0.8f) / 0.2f);
    return x < 0.0f ? -bent : bent;
}

}  // namespace

SynthEffects::SynthEffects(const EffectSettings& settings, int sampleRate) : settings_(settings) {
    // Reverb lengths are scaled to keep their duration at other rates: 1116 frames become 1214 at
    // 48 kHz.
    const double scale = sampleRate / 44100.0;
    // Buffers exist only for effects that can be heard, and process() takes an empty buffer list
    // as "off". tailSeconds tests the same conditions, so the two must change together.
    if (settings.delayTime > 0.0f && settings.delayMix > 0.0f) {
        size_t length = std::max<size_t>(1, static_cast<size_t>(settings.delayTime * sampleRate));
        delayLeft_.assign(length, 0.0f);
        delayRight_.assign(length, 0.0f);
    }
    if (settings.reverbMix > 0.0f) {
        for (int length : kCombLengths) {
            combsLeft_.push_back({std::vector<float>(static_cast<size_t>(length * scale), 0.0f)});
            combsRight_.push_back({std::vector<float>(static_cast<size_t>((length + kStereoSpread) * scale), 0.0f)});
        }
        for (int length : kAllpassLengths) {
            allpassesLeft_.push_back({std::vector<float>(static_cast<size_t>(length * scale), 0.0f)});
            allpassesRight_.push_back(
                {std::vector<float>(static_cast<size_t>((length + kStereoSpread) * scale), 0.0f)});
        }
        combFeedback_ = combFeedbackFor(settings.reverbSize);
        damping_ = std::clamp(settings.reverbDamping, 0.0f, 1.0f) * 0.6f;
    }
}

double SynthEffects::tailSeconds(const EffectSettings& settings) {
    double tail = 0.0;
    if (settings.delayTime > 0.0f && settings.delayMix > 0.0f) {
        // Echoes until they are 60 dB down.
        const float feedback = std::clamp(settings.delayFeedback, 0.01f, 0.9f);
        // The first echo comes after one delay and each further one is `feedback` times weaker. At
        // 0.5 it takes about 9.97 more delays to fall to 0.001, so a 0.25 s delay gives about 2.74
        // s. The lower clamp keeps log(0) out.
        tail = settings.delayTime * (1.0 + std::log(0.001) / std::log(feedback));
    }
    if (settings.reverbMix > 0.0f) {
        const double combSeconds = kCombLengths[0] / 44100.0;
        // The same 60 dB rule, timed on the first comb: at size 0.5 it needs about 39.6 rounds of
        // 25.3 ms, roughly one second.
        tail = std::max(tail, combSeconds * std::log(0.001) / std::log(combFeedbackFor(settings.reverbSize)));
    }
    return tail;
}

void SynthEffects::runCombs(std::vector<Comb>& combs, const float* input, float* wet, int frames) const {
    // All combs of a channel step together: their feedback chains are independent, so they overlap.
    constexpr int kCombs = static_cast<int>(std::size(kCombLengths));
    float* buffers[kCombs];
    size_t sizes[kCombs], indices[kCombs];
    float stores[kCombs];
    // Relies on the constructor having made one comb per entry of kCombLengths. The state is
    // copied to locals here and written back after the loop, so the next block carries on where
    // this one stopped.
    for (int c = 0; c < kCombs; ++c) {
        buffers[c] = combs[c].buffer.data();
        sizes[c] = combs[c].buffer.size();
        indices[c] = combs[c].index;
        stores[c] = combs[c].store;
    }
    const float feedback = combFeedback_, damping = damping_, keep = 1.0f - damping_;
    for (int i = 0; i < frames; ++i) {
        float sum = 0.0f;
        for (int c = 0; c < kCombs; ++c) {
            // The slot holds what was written one buffer length ago, so it must be read before it
            // is overwritten. The stored value is a low-pass of the output whose weights add up to
            // 1, so damping darkens the echoes without raising the loop's gain above `feedback`.
            const float out = buffers[c][indices[c]];
            stores[c] = out * keep + stores[c] * damping;
            buffers[c][indices[c]] = input[i] + stores[c] * feedback;
            if (++indices[c] == sizes[c]) indices[c] = 0;
            sum += out;
        }
        wet[i] = sum;
    }
    for (int c = 0; c < kCombs; ++c) {
        combs[c].index = indices[c];
        combs[c].store = stores[c];
    }
}

void SynthEffects::runAllpass(Allpass& allpass, float* signal, int frames) {
    float* buffer = allpass.buffer.data();
    const size_t size = allpass.buffer.size();
    size_t index = allpass.index;
    for (int i = 0; i < frames; ++i) {
        const float buffered = buffer[index];
        // The buffer must take the input before the signal is overwritten below. A single 1 comes
        // out as -1 at once, then as 1, 0.5, 0.25 … at intervals of one buffer length.
        buffer[index] = signal[i] + buffered * kAllpassFeedback;
        if (++index == size) index = 0;
        signal[i] = buffered - signal[i];
    }
    allpass.index = index;
}

void SynthEffects::process(float* stereo, int frames) {
    const float gain = settings_.gain;
    // The order is gain, delay, reverb, limit. The gain is applied inside the delay loop, or by
    // the branch below when there is no delay, so it counts once either way.
    if (!delayLeft_.empty()) {
        const float feedback = std::clamp(settings_.delayFeedback, 0.0f, 0.9f), mix = settings_.delayMix;
        const size_t size = delayLeft_.size();
        float* left = delayLeft_.data();
        float* right = delayRight_.data();
        size_t index = delayIndex_;
        for (int i = 0; i < frames; ++i) {
            const float dryLeft = stereo[2 * i] * gain, dryRight = stereo[2 * i + 1] * gain;
            const float echoLeft = left[index], echoRight = right[index];
            if (settings_.pingPong) {
                // Only the left line takes input, as a mono mix, and the lines feed each other.
                // With feedback 0.5 a centred 1 returns as 1 on the left, 0.5 on the right, then
                // 0.25 on the left, one delay apart.
                left[index] = 0.5f * (dryLeft + dryRight) + echoRight * feedback;
                right[index] = echoLeft * feedback;
            } else {
                left[index] = dryLeft + echoLeft * feedback;
                right[index] = dryRight + echoRight * feedback;
            }
            if (++index == size) index = 0;
            stereo[2 * i] = dryLeft + echoLeft * mix;
            stereo[2 * i + 1] = dryRight + echoRight * mix;
        }
        delayIndex_ = index;
    } else if (gain != 1.0f) {
        for (int i = 0; i < 2 * frames; ++i) stereo[i] *= gain;
    }
    if (!combsLeft_.empty()) {
        input_.resize(frames);
        wetLeft_.resize(frames);
        wetRight_.resize(frames);
        // Both channels' combs get the same mono input; the difference between left and right
        // comes from their buffer lengths.
        for (int i = 0; i < frames; ++i) input_[i] = (stereo[2 * i] + stereo[2 * i + 1]) * kReverbInputGain;
        runCombs(combsLeft_, input_.data(), wetLeft_.data(), frames);
        runCombs(combsRight_, input_.data(), wetRight_.data(), frames);
        for (auto& allpass : allpassesLeft_) runAllpass(allpass, wetLeft_.data(), frames);
        for (auto& allpass : allpassesRight_) runAllpass(allpass, wetRight_.data(), frames);
        for (int i = 0; i < frames; ++i) {
            stereo[2 * i] += wetLeft_[i] * settings_.reverbMix;
            stereo[2 * i + 1] += wetRight_[i] * settings_.reverbMix;
        }
    }
    // Runs even when delay and reverb are off, so every mix leaves here limited.
    for (int i = 0; i < 2 * frames; ++i) stereo[i] = softLimit(stereo[i]);
}

}  // namespace bl
