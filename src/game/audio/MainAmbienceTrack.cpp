// "MainAmbience": the calm ambient loop heard most of the game. Slow pad chords in D minor over a deep
// bass, sparse bell notes echoing between the speakers, and soft breaths of air. 80 s: the second half
// varies the first (the bells answer a fifth higher and sparser, the bass rests, a high pad shimmers), so a
// long stay does not drone.
#include "game/audio/SoundRecipe.h"

namespace bl {
namespace {

using enum Waveform;

const Instrument kPad{
    .layers =
        {{.wave = Saw,
          .frequency = 1,
          .envelope = {1.8f, 0.0f, 1.0f, 2.5f},
          .gain = 0.045f,
          .lowPass = 800,
          .lowPassEnd = 550},
         {.wave = Saw,
          .frequency = 1.006f,
          .envelope = {1.8f, 0.0f, 1.0f, 2.5f},
          .gain = 0.045f,
          .pan = 0.4f,
          .lowPass = 800,
          .lowPassEnd = 550},
         {.wave = Triangle, .frequency = 0.997f, .envelope = {1.8f, 0.0f, 1.0f, 2.5f}, .gain = 0.04f, .pan = -0.4f}},
    .legato = 1.0f};
// A bare sine, since the roots lie as low as G1, about 49 Hz, where overtones would muddy the pad.
const Instrument kSubBass{
    .layers = {{.wave = Sine, .frequency = 1, .envelope = {0.8f, 0.0f, 1.0f, 1.5f}, .gain = 0.22f}}, .legato = 0.95f};
// The layers are held for only 10 ms, so what is heard is their release: 1.8 s for the
// fundamental, 0.7 s and 0.3 s for the upper ones, bright at the strike and pure afterwards. The
// 4.2 multiple is deliberately off the harmonic series, which gives the metallic edge; for A4 the
// layers sound at 440, 880 and 1848 Hz.
const Instrument kBell{
    .layers =
        {{.wave = Sine, .frequency = 1, .duration = 0.01f, .envelope = {0.003f, 0.0f, 1.0f, 1.8f}, .gain = 0.15f},
         {.wave = Sine, .frequency = 2, .duration = 0.01f, .envelope = {0.002f, 0.0f, 1.0f, 0.7f}, .gain = 0.04f},
         {.wave = Sine, .frequency = 4.2f, .duration = 0.01f, .envelope = {0.001f, 0.0f, 1.0f, 0.3f}, .gain = 0.012f}},
    .followsLength = false};
// The pattern holds it for six beats of one second and rests two; the 3 s release reaches past
// that rest, so one breath fades under the next.
const Instrument kBreath{
    .layers = {{.wave = Noise, .envelope = {2.5f, 0.0f, 1.0f, 3.0f}, .gain = 0.05f, .lowPass = 700, .highPass = 150}},
    .pitched = false,
    .legato = 1.0f};

}  // namespace

// Bars count from 0, and a part without its own bars runs to the end of the track.
const MusicTrack& mainAmbienceTrack() {
    // One beat is a second, so 20 bars last 80 s and the ten-bar pad pattern plays twice. Its last
    // group splits into two four-beat chords, where D4 falls to C#4 and leads back to D minor. The
    // sub bass stops after bar 13, at 56 s. From bar 10 the second bell part plays eight notes
    // where the first had nineteen, seven semitones up: a written A4 sounds as E5.
    static const MusicTrack track{
        .id = AudioList::MainAmbience,
        .beatsPerMinute = 60,
        .stepsPerBeat = 2,
        .beatsPerBar = 4,
        .bars = 20,
        .volume = 0.8f,
        .effects = {.delayTime = 0.75f,
                    .delayFeedback = 0.35f,
                    .delayMix = 0.25f,
                    .pingPong = true,
                    .reverbMix = 0.45f,
                    .reverbSize = 0.85f,
                    .reverbDamping = 0.5f,
                    .gain = 0.75f},
        .parts = {
            {.instrument = &kPad,
             .pattern = "D3+A3+C4+E4+F4 - - - - - - - | Bb2+F3+A3+D4 - - - - - - - | F3+A3+C4+E4+G4 - - - - - - - | "
                        "G2+D3+F3+A3+Bb3 - - - - - - - | A2+E3+G3+D4 - - - A2+E3+G3+C#4 - - -",
             .stepsPerBeat = 1},
            {.instrument = &kSubBass,
             .pattern = "D2 - - - - - - - | Bb1 - - - - - - - | F2 - - - - - - - | G1 - - - - - - - | A1 - - - - - - -",
             .stepsPerBeat = 1,
             .bars = 14},
            {.instrument = &kBell,
             .pattern = "A4 . . . D5 . . . | . . C5 . . . A4 . | F4 . . . A4 . . . | . . D5 . . . . . | "
                        "C5 . . . E5 . . . | . . G4 . . . A4 . | Bb4 . . . D5 . . . | . . F5 . . . D5 . | "
                        "E4 . . . A4 . . . | . . G4 . . . C#5 .",
             .bars = 10},
            {.instrument = &kBell,
             .pattern = ". . . . A4 . . . | . . . . . . C5 . | . . D5 . . . . . | . . . . . . A4 . | "
                        ". . . . G4 . . . | . . . . . . . . | . . F4 . . . . . | . . . . E4 . . . | "
                        ". . . . A4 . . . | . . . . . . . .",
             .gain = 0.8f,
             .transpose = 7,
             .firstBar = 10},
            {.instrument = &kPad,
             .pattern = "A4+D5 - - - - - - - | - - - - - - - - | C5+F5 - - - - - - - | - - - - - - - - | "
                        "E4+A4 - - - - - - - | - - - - - - - - | D5+F5 - - - - - - - | - - - - - - - - | "
                        "C#5+E5 - - - - - - - | - - - - - - - -",
             .gain = 0.35f,
             .stepsPerBeat = 1,
             .firstBar = 12,
             .bars = 6},
            {.instrument = &kBreath, .pattern = "x - - - - - . .", .stepsPerBeat = 1},
        }};
    // The bank holds a pointer to this one object; streaming reads the track from there, not from
    // a copy.
    return track;
}

}  // namespace bl
