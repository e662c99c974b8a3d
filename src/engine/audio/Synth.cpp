// Turning note lists into clips: layer expansion, one-shot rendering with its peak level, and loops.
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NoteSequenceRenderer.h"
#include "engine/audio/SynthEffects.h"

namespace bl::synth {
namespace {

// Tone layers are expanded into single notes here, and a NoteSequenceRenderer turns notes into
// interleaved stereo samples. A one-shot is sized from the note that ends last plus the effects'
// tail, then faded, folded to mono if both channels match, and scaled. A loop takes its length
// from the caller and goes without the fade, which would leave a dip at its seam. Held and
// streamed loops share one rounding to frames, so their lengths agree.
constexpr double kFadeOutSeconds = 0.004;  // the last moment of a one-shot fades, so it ends without a click

// Deterministic jitter for repeats: the same recipe always renders the same clip.
class Jitter {
public:
    explicit Jitter(uint32_t seed) : state_(seed * 747796405u + 2891336453u) {}
    float next() {  // -1 … 1
        state_ = state_ * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly: 0 gives -1 and 16777215 gives just under 1. The low
        // bits of such a generator repeat quickly, so they are dropped.
        return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
    }

private:
    uint32_t state_;
};

[[gnu::noinline]] float peakOf(
    const std::vector<float>& samples) {  // kept apart: inlined, GCC keeps the maximum in memory
    float peak = 0.0f;
    for (float v : samples) peak = std::fabs(v) > peak ? std::fabs(v) : peak;
    return peak;
}

}  // namespace

float midiToFrequency(float midiNote) { return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f); }

std::vector<Note> expandLayers(std::span<const ToneLayer> layers, uint32_t seed) {
    std::vector<Note> notes;
    Jitter jitter(seed);
    uint32_t voiceSeed = seed;
    for (const auto& layer : layers) {
        // A count of zero or less still gives one note.
        for (int i = 0; i < std::max(1, layer.count); ++i) {
            Note note{layer.start + layer.interval * i, layer.tone};
            float semitones = layer.pitchStep * i;
            // The first note stays exactly as written and draws nothing. Later ones draw time,
            // then pitch, from one generator shared by all layers, so changing a layer's count
            // also changes the jitter of the layers after it.
            if (i > 0) {
                note.start += layer.timeJitter * jitter.next();
                semitones += layer.pitchJitter * jitter.next();
            }
            // With a pitchStep of 12, the third note (i = 2) is 24 semitones up, a ratio of 4.
            // Both ends of a sweep are scaled alike, and a frequencyEnd of 0 stays 0, still
            // meaning no sweep.
            const float ratio = std::exp2(semitones / 12.0f);
            note.tone.frequency *= ratio;
            note.tone.frequencyEnd *= ratio;
            note.tone.gain *= std::pow(layer.gainStep, static_cast<float>(i));
            // The counter runs on across layers, so repeats of one tone get different noise and
            // wobble.
            note.tone.seed += ++voiceSeed;
            note.start = std::max(0.0, note.start);
            notes.push_back(note);
        }
    }
    return notes;
}

double soundingLength(std::span<const Note> notes, const EffectSettings& effects) {
    double end = 0.0;
    for (const auto& note : notes) end = std::max(end, note.start + note.tone.length());
    return end + SynthEffects::tailSeconds(effects);
}

int64_t oneShotFrames(std::span<const Note> notes, const EffectSettings& effects) {
    return std::max<int64_t>(1, std::llround(soundingLength(notes, effects) * kSampleRate));
}

SampleBuffer renderSamples(std::span<const Note> notes, const EffectSettings& effects, float peak) {
    const int64_t frames = oneShotFrames(notes, effects);
    std::vector<float> stereo(2 * frames);
    NoteSequenceRenderer(std::vector<Note>(notes.begin(), notes.end()), effects, 0, kSampleRate)
        .render(stereo.data(), frames);

    const float loudest = peakOf(stereo);
    // At 44100 Hz this is 176 frames, or the whole sound if that is shorter. The loop counts back
    // from the last frame, which gets level 0.
    const int64_t fade = std::min<int64_t>(frames, static_cast<int64_t>(kFadeOutSeconds * kSampleRate));
    for (int64_t i = 0; i < fade; ++i) {
        const float level = static_cast<float>(i) / fade;
        stereo[2 * (frames - 1 - i)] *= level;
        stereo[2 * (frames - 1 - i) + 1] *= level;
    }
    bool twoChannels = false;
    for (int64_t i = 0; i < frames && !twoChannels; ++i) twoChannels = stereo[2 * i] != stereo[2 * i + 1];
    // Silence, or a peak of 0, keeps the level as rendered and avoids dividing by zero.
    const float scale = peak > 0.0f && loudest > 0.0f ? peak / loudest : 1.0f;
    if (!twoChannels) {  // one channel, in place
        // Going forwards is what makes this work in place: frame i is read from 2·i, which is
        // never behind the place being written.
        for (int64_t i = 0; i < frames; ++i) stereo[i] = stereo[2 * i];
        stereo.resize(frames);
        stereo.shrink_to_fit();
    }
    SampleBuffer out{.channels = twoChannels ? 2 : 1, .sampleRate = kSampleRate, .samples = std::move(stereo)};
    out.scale(scale);
    return out;
}

std::shared_ptr<AudioClip> renderClip(std::string name, std::span<const Note> notes, const EffectSettings& effects,
                                      float peak) {
    const SampleBuffer samples = renderSamples(notes, effects, peak);
    return std::make_shared<AudioClip>(std::move(name), samples.channels, samples.samples);
}

int64_t loopFrames(double loopSeconds) { return std::max<int64_t>(1, std::llround(loopSeconds * kSampleRate)); }

SampleBuffer renderLoopSamples(std::vector<Note> notes, double loopSeconds, const EffectSettings& effects) {
    const int64_t frames = loopFrames(loopSeconds);
    SampleBuffer out{.channels = 2, .sampleRate = kSampleRate};
    out.samples.resize(2 * static_cast<size_t>(frames));
    NoteSequenceRenderer(std::move(notes), effects, frames, kSampleRate).render(out.samples.data(), frames);
    return out;
}

std::shared_ptr<AudioClip> streamLoop(std::string name, std::vector<Note> notes, double loopSeconds,
                                      const EffectSettings& effects) {
    const int64_t frames = loopFrames(loopSeconds);
    // The factory outlives this call, so it shares ownership of the notes and copies the settings.
    // Each call makes a fresh renderer that starts from the beginning.
    auto shared = std::make_shared<const std::vector<Note>>(std::move(notes));
    return std::make_shared<AudioClip>(std::move(name), 2, frames, [shared, effects, frames] {
        return std::make_unique<NoteSequenceRenderer>(*shared, effects, frames, kSampleRate);
    });
}

}  // namespace bl::synth
