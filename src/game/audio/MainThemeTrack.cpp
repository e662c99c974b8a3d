// "MainTheme": the melodic loop that takes over from the ambience now and then. A singable tune in
// A minor over broken piano chords, a round bass and light percussion. 16 bars at 90 bpm, 42.7 s.
#include "game/audio/SoundRecipe.h"

namespace bl {
namespace {

using enum Waveform;

// The keys play one step at a time, 0.33 s at this tempo, while the decay takes 0.9 s. Each note
// is therefore still falling when it is released, like a plucked or hammered string, and never
// settles on its sustain level.
const Instrument kKeys{
    .layers =
        {{.wave = Sine, .frequency = 1, .envelope = {0.004f, 0.9f, 0.25f, 0.35f}, .gain = 0.1f},
         {.wave = Sine, .frequency = 2, .envelope = {0.002f, 0.3f, 0.1f, 0.2f}, .gain = 0.03f},
         {.wave = Triangle, .frequency = 1, .envelope = {0.004f, 0.9f, 0.25f, 0.35f}, .gain = 0.03f, .lowPass = 2000}},
    .legato = 0.95f};
// The triangle carries the weight; the quiet saw below 500 Hz adds a few overtones so the line can
// still be followed on small speakers.
const Instrument kBass{
    .layers = {{.wave = Triangle, .frequency = 1, .envelope = {0.005f, 0.3f, 0.7f, 0.1f}, .gain = 0.3f},
               {.wave = Saw, .frequency = 1, .envelope = {0.005f, 0.3f, 0.7f, 0.1f}, .gain = 0.05f, .lowPass = 500}},
    .legato = 0.9f};
// The noise layer is the player's breath: it has no pitch, hence frequency 0, and the high-pass at
// 2000 Hz keeps it above most of the melody. Vibrato is on the fundamental only, and the 0.04 s
// attack gives the soft onset that sets the tune apart from the keys.
const Instrument kFlute{
    .layers =
        {{.wave = Sine,
          .frequency = 1,
          .envelope = {0.04f, 0.2f, 0.8f, 0.25f},
          .gain = 0.2f,
          .vibratoRate = 5,
          .vibratoDepth = 0.12f},
         {.wave = Triangle, .frequency = 2, .envelope = {0.04f, 0.2f, 0.6f, 0.2f}, .gain = 0.02f},
         {.wave = Noise, .frequency = 0, .envelope = {0.02f, 0.1f, 0.3f, 0.1f}, .gain = 0.012f, .highPass = 2000}},
    .legato = 0.92f};
const Instrument kPad{
    .layers = {{.wave = Triangle, .frequency = 1, .envelope = {0.4f, 0.0f, 1.0f, 0.8f}, .gain = 0.035f},
               {.wave = Saw, .frequency = 1.004f, .envelope = {0.4f, 0.0f, 1.0f, 0.8f}, .gain = 0.02f, .lowPass = 900}},
    .legato = 1.0f};
// Starts lower and has no click layer, unlike the end titles' kick, so it stays soft under the
// tune. Its frequencies are hertz, as pitched is false.
const Instrument kKick{.layers = {{.wave = Sine,
                                   .frequency = 110,
                                   .frequencyEnd = 48,
                                   .sweepTime = 0.08f,
                                   .duration = 0.04f,
                                   .envelope = {0.001f, 0.0f, 1.0f, 0.15f},
                                   .gain = 0.4f}},
                       .pitched = false,
                       .followsLength = false};
// The 6000 to 12000 Hz band keeps it above the rim, which strikes on the same beats as the
// shaker's unmarked steps.
const Instrument kShaker{.layers = {{.wave = Noise,
                                     .duration = 0.015f,
                                     .envelope = {0.003f, 0.0f, 1.0f, 0.04f},
                                     .gain = 0.05f,
                                     .lowPass = 12000,
                                     .highPass = 6000}},
                         .pitched = false,
                         .followsLength = false};
// Both layers stop after 3 ms and fade in 0.03 s, so the 800 Hz triangle reads as a knock and not
// as a note.
const Instrument kRim{
    .layers =
        {{.wave = Noise, .duration = 0.003f, .envelope = {0.0005f, 0.0f, 1.0f, 0.03f}, .gain = 0.08f, .highPass = 2500},
         {.wave = Triangle,
          .frequency = 800,
          .duration = 0.003f,
          .envelope = {0.0005f, 0.0f, 1.0f, 0.03f},
          .gain = 0.05f}},
    .pitched = false,
    .followsLength = false};

}  // namespace

// Flute, keys, bass and pad each spell out the same sixteen bars of harmony: Am F C G, Am F C E, F
// G Em Am, Dm G C E. A changed chord must be changed in all four. Bars 8 and 16 use G#, while the
// E minor of bar 11 keeps G natural.
const MusicTrack& mainThemeTrack() {
    // A beat is 0.667 s, so 16 bars of four give 42.7 s, and the 0.5 s delay is three quarters of
    // a beat. At two steps to the beat, eight steps fill a bar; the pad sets one step to the beat,
    // so its bars have four. The percussion patterns are one bar long and repeat: kick on beats 1
    // and 3, rim on 2 and 4.
    static const MusicTrack track{
        .id = AudioList::MainTheme,
        .beatsPerMinute = 90,
        .stepsPerBeat = 2,
        .beatsPerBar = 4,
        .bars = 16,
        .volume = 0.8f,
        .effects = {.delayTime = 0.5f,
                    .delayFeedback = 0.25f,
                    .delayMix = 0.15f,
                    .pingPong = true,
                    .reverbMix = 0.3f,
                    .reverbSize = 0.6f},
        .parts = {
            {.instrument = &kFlute,
             .pattern = "A4 - C5 - E5 - D5 C5 | A4 - - - F4 - G4 A4 | G4 - E4 - G4 - C5 - | B4 - - A4 G4 - - - | "
                        "A4 - C5 - E5 - G5 - | F5 - E5 D5 C5 - A4 - | G4 - C5 - E5 - D5 C5 | B4 - - - G#4 - - - | "
                        "C5 - A4 - C5 - F5 - | D5 - B4 - D5 - G5 - | E5 - - D5 B4 - G4 - | A4 - C5 - E5 - - - | "
                        "F5 - E5 - D5 - A4 - | B4 - D5 - G5 - F5 - | E5 - - - C5 - G4 - | B4 - - - G#4 - E4 -"},
            {.instrument = &kKeys,
             .pattern = "A3 E4 C4 E4 A3 E4 C4 E4 | F3 C4 A3 C4 F3 C4 A3 C4 | C4 G4 E4 G4 C4 G4 E4 G4 | "
                        "G3 D4 B3 D4 G3 D4 B3 D4 | A3 E4 C4 E4 A3 E4 C4 E4 | F3 C4 A3 C4 F3 C4 A3 C4 | "
                        "C4 G4 E4 G4 C4 G4 E4 G4 | E3 B3 G#3 B3 E3 B3 G#3 B3 | F3 C4 A3 C4 F3 C4 A3 C4 | "
                        "G3 D4 B3 D4 G3 D4 B3 D4 | E3 B3 G3 B3 E3 B3 G3 B3 | A3 E4 C4 E4 A3 E4 C4 E4 | "
                        "D4 A4 F4 A4 D4 A4 F4 A4 | G3 D4 B3 D4 G3 D4 B3 D4 | C4 G4 E4 G4 C4 G4 E4 G4 | "
                        "E3 B3 G#3 B3 E3 B3 G#3 B3"},
            {.instrument = &kBass,
             .pattern = "A2 - - - E2 - A2 . | F2 - - - C3 - F2 . | C3 - - - G2 - C3 . | G2 - - - D3 - G2 . | "
                        "A2 - - - E2 - A2 . | F2 - - - C3 - F2 . | C3 - - - G2 - C3 . | E2 - - - B2 - E2 . | "
                        "F2 - - - C3 - F2 . | G2 - - - D3 - G2 . | E2 - - - B2 - E2 . | A2 - - - E2 - A2 . | "
                        "D2 - - - A2 - D3 . | G2 - - - D3 - G2 . | C3 - - - G2 - C3 . | E2 - - - B2 - E2 ."},
            {.instrument = &kPad,
             .pattern = "A3+C4+E4 - - - | F3+A3+C4 - - - | C4+E4+G4 - - - | G3+B3+D4 - - - | A3+C4+E4 - - - | "
                        "F3+A3+C4 - - - | C4+E4+G4 - - - | E3+G#3+B3 - - - | F3+A3+C4 - - - | G3+B3+D4 - - - | "
                        "E3+G3+B3 - - - | A3+C4+E4 - - - | D4+F4+A4 - - - | G3+B3+D4 - - - | C4+E4+G4 - - - | "
                        "E3+G#3+B3 - - -",
             .stepsPerBeat = 1},
            {.instrument = &kKick, .pattern = "x . . . x~ . . ."},
            {.instrument = &kRim, .pattern = ". . x . . . x ."},
            {.instrument = &kShaker, .pattern = "x~ x~ x x~ x~ x~ x x~"},
        }};
    // Later calls return this same object without building it again, so its address can be kept.
    return track;
}

}  // namespace bl
