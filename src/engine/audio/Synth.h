// A small synthesiser for sounds written as data: oscillators (sine, triangle, square, saw, noise) shaped
// by ADSR envelopes, pitch sweeps, vibrato, wobble and tremolo, one-pole filters, then delay and reverb,
// with notes mixed and sequenced into one-shot clips or into seamless streamed loops.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/SampleBuffer.h"

namespace bl {

class AudioClip;

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

struct Envelope {
    float attack = 0.005f;  // s, silence to full
    float decay = 0.0f;     // s, full to the sustain level
    float sustain = 1.0f;   // held until the tone's duration ends
    float release = 0.05f;  // s, to silence after the duration
};

// One oscillator voice: what sounds, how it moves and how it is shaped.
struct Tone {
    Waveform wave = Waveform::Sine;
    float frequency = 440.0f;   // Hz; for held noise, how often a new random value is drawn
    float frequencyEnd = 0.0f;  // Hz reached after sweepTime, exponentially (0: no sweep)
    float sweepTime = 0.0f;     // s (0: the whole sounding length)
    float duration = 0.1f;      // s before the release starts
    Envelope envelope{};
    float gain = 1.0f;
    float pan = 0.0f;           // -1 left … 1 right
    float pulseWidth = 0.5f;    // duty cycle of the square
    float vibratoRate = 0.0f;   // Hz
    float vibratoDepth = 0.0f;  // semitones
    float wobbleRate = 0.0f;    // Hz: random pitch drift, for squeaks, creaks and motors
    float wobbleDepth = 0.0f;   // semitones
    float tremoloRate = 0.0f;   // Hz
    float tremoloDepth = 0.0f;  // 0 … 1
    float lowPass = 0.0f;       // Hz, two one-pole stages (0: open)
    float lowPassEnd = 0.0f;    // Hz reached at the end of the sound, exponentially (0: no sweep)
    float highPass = 0.0f;      // Hz, one one-pole stage (0: off)
    uint32_t seed = 0;          // varies noise and wobble between otherwise equal tones
    bool heldNoise = false;     // noise: hold each random value for a period of `frequency` (chip-style
                                // noise) instead of a new value every sample (white noise, a hiss)

    double length() const { return static_cast<double>(duration) + envelope.release; }
};

struct Note {
    double start = 0.0;  // s
    Tone tone{};
};

// A tone placed once or repeated: a ratchet's clicks, a chain's rattle, rising bubbles.
struct ToneLayer {
    Tone tone{};
    float start = 0.0f;  // s
    int count = 1;
    float interval = 0.0f;     // s between repeats
    float pitchStep = 0.0f;    // semitones added per repeat
    float gainStep = 1.0f;     // gain factor per repeat
    float timeJitter = 0.0f;   // s, random shift of each repeat after the first
    float pitchJitter = 0.0f;  // semitones, random detune of each repeat after the first
};

// Effects over the whole mix.
struct EffectSettings {
    float delayTime = 0.0f;      // s (0: no delay)
    float delayFeedback = 0.0f;  // 0 … 0.9
    float delayMix = 0.0f;       // 0 … 1
    bool pingPong = false;       // echoes alternate left and right
    float reverbMix = 0.0f;      // 0: no reverb
    float reverbSize = 0.5f;     // 0 … 1, longer tail
    float reverbDamping = 0.4f;  // 0 … 1, darker tail
    float gain = 1.0f;           // level of the mix before the soft limit
};

namespace synth {

inline constexpr int kSampleRate = 44100;

float midiToFrequency(float midiNote);
// The notes of a list of layers, repeats spread and jittered deterministically from `seed`.
std::vector<Note> expandLayers(std::span<const ToneLayer> layers, uint32_t seed);
// Seconds until the last note and the effects' tail have died away.
double soundingLength(std::span<const Note> notes, const EffectSettings& effects);

// A one-shot's samples: every note rendered until it and the effects' tail have died away (its
// soundingLength, so its length is known without rendering), the last moment faded so it ends without
// a click, scaled to `peak` (0: as rendered). Mono unless the two channels differ (panning, reverb).
SampleBuffer renderSamples(std::span<const Note> notes, const EffectSettings& effects, float peak);
// The same as a held clip.
std::shared_ptr<AudioClip> renderClip(std::string name, std::span<const Note> notes, const EffectSettings& effects,
                                      float peak);
// The frames renderSamples makes of these notes.
int64_t oneShotFrames(std::span<const Note> notes, const EffectSettings& effects);

// A loop of exactly `loopSeconds`: notes whose sound runs past the end wrap around to the start and the
// effects start warmed up with the end of the loop, so the last sample leads into the first.
// One pass of it as stereo samples (for an effect that is held):
SampleBuffer renderLoopSamples(std::vector<Note> notes, double loopSeconds, const EffectSettings& effects);
// As a streamed clip (music): nothing is rendered until it plays, and a playback that loops runs on
// into the next pass, so nothing of a pass is kept.
std::shared_ptr<AudioClip> streamLoop(std::string name, std::vector<Note> notes, double loopSeconds,
                                      const EffectSettings& effects);
int64_t loopFrames(double loopSeconds);

}  // namespace synth
}  // namespace bl
