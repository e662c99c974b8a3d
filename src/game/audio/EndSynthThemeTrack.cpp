// "EndSynthTheme": the upbeat synth piece that rolls with the end titles. Four-on-the-floor drums, a
// pumping octave bass, a bright arpeggio echoing left and right and a singing saw lead. 16 bars at
// 120 bpm, 32 s.
#include "game/audio/SoundRecipe.h"

namespace bl {
namespace {

using enum Waveform;

// A struck drum: pitched is false, so 150 and 45 are plain hertz instead of multiples of a note,
// and followsLength is false, so the pattern's step length does not stretch it. The falling sine
// is the thump; the 2 ms noise burst above 3000 Hz adds the click that lets it cut through the
// bass.
const Instrument kKick{.layers = {{.wave = Sine,
                                   .frequency = 150,
                                   .frequencyEnd = 45,
                                   .sweepTime = 0.07f,
                                   .duration = 0.06f,
                                   .envelope = {0.001f, 0.0f, 1.0f, 0.14f},
                                   .gain = 0.5f},
                                  {.wave = Noise,
                                   .duration = 0.002f,
                                   .envelope = {0.0005f, 0.0f, 1.0f, 0.005f},
                                   .gain = 0.1f,
                                   .highPass = 3000}},
                       .pitched = false,
                       .followsLength = false};
// Noise kept between 1200 and 7000 Hz makes the rattle, and the triangle near 190 Hz the drum's
// body. The noise fades over 0.14 s against 0.08 s for the body, so the tail is mostly rattle.
const Instrument kSnare{.layers = {{.wave = Noise,
                                    .duration = 0.02f,
                                    .envelope = {0.001f, 0.0f, 1.0f, 0.14f},
                                    .gain = 0.2f,
                                    .lowPass = 7000,
                                    .highPass = 1200},
                                   {.wave = Triangle,
                                    .frequency = 190,
                                    .frequencyEnd = 160,
                                    .duration = 0.02f,
                                    .envelope = {0.001f, 0.0f, 1.0f, 0.08f},
                                    .gain = 0.18f}},
                        .pitched = false,
                        .followsLength = false};
// Only noise above 7500 Hz is left, well clear of the lead's 2800 Hz low-pass, so the constant
// sixteenths do not mask the tune.
const Instrument kHat{.layers = {{.wave = Noise,
                                  .duration = 0.004f,
                                  .envelope = {0.0005f, 0.0f, 1.0f, 0.03f},
                                  .gain = 0.055f,
                                  .highPass = 7500}},
                      .pitched = false,
                      .followsLength = false};
// Frequency 1 means the note's own pitch. The bass plays single sixteenths of 0.125 s, and legato
// 0.6 cuts each to 0.075 s, which leaves the gaps that make the line pump.
const Instrument kBass{
    .layers =
        {{.wave = Saw,
          .frequency = 1,
          .envelope = {0.003f, 0.1f, 0.6f, 0.05f},
          .gain = 0.16f,
          .lowPass = 900,
          .lowPassEnd = 400},
         {.wave = Square, .frequency = 1, .envelope = {0.003f, 0.1f, 0.6f, 0.05f}, .gain = 0.07f, .lowPass = 600}},
    .legato = 0.6f};
// A step lasts 0.125 s and legato 0.5 sounds half of it: 0.0625 s plus the 0.05 s release ends at
// 0.1125 s, just before the next note. A longer release would blur the arpeggio into a chord.
const Instrument kArp{.layers = {{.wave = Square,
                                  .frequency = 1,
                                  .envelope = {0.002f, 0.08f, 0.3f, 0.05f},
                                  .gain = 0.045f,
                                  .pulseWidth = 0.25f,
                                  .lowPass = 3500}},
                      .legato = 0.5f};
// Two saws, the second 1.007 times higher (about 12 cents), sit left and right of the centre. At
// A3 they are 220 and 221.5 Hz, so they drift against each other about 1.5 times a second and the
// chord sounds wide. With legato 1 the 0.6 s release runs under the next chord's 0.3 s attack, so
// chords melt together.
const Instrument kPad{.layers = {{.wave = Saw,
                                  .frequency = 1,
                                  .envelope = {0.3f, 0.0f, 1.0f, 0.6f},
                                  .gain = 0.03f,
                                  .pan = -0.3f,
                                  .lowPass = 1600},
                                 {.wave = Saw,
                                  .frequency = 1.007f,
                                  .envelope = {0.3f, 0.0f, 1.0f, 0.6f},
                                  .gain = 0.03f,
                                  .pan = 0.3f,
                                  .lowPass = 1600}},
                      .legato = 1.0f};
// The square is tuned only 1.003 times higher, about 5 cents, which thickens the saw without
// sounding like a second voice. Only the saw has vibrato, so the two keep moving against each
// other on held notes.
const Instrument kLead{.layers = {{.wave = Saw,
                                   .frequency = 1,
                                   .envelope = {0.01f, 0.15f, 0.7f, 0.15f},
                                   .gain = 0.09f,
                                   .vibratoRate = 5.5f,
                                   .vibratoDepth = 0.15f,
                                   .lowPass = 2800},
                                  {.wave = Square,
                                   .frequency = 1.003f,
                                   .envelope = {0.01f, 0.15f, 0.7f, 0.15f},
                                   .gain = 0.05f,
                                   .lowPass = 2500}},
                       .legato = 0.9f};

// Sixteen steps at four to the beat make one bar, which repeats for as long as its part lasts; the
// hits fall on steps 0, 4, 8 and 12, one on each beat.
constexpr std::string_view kKickPattern = "x . . . x . . . x . . . x . . .";
// Steps 4 and 12 are beats 2 and 4, the backbeat against the kick.
constexpr std::string_view kSnarePattern = ". . . . x . . . . . . . x . . .";
// Sixteen bars of sixteen sixteenths, two bars to a chord: Am, F, C, G, F, G, C, E. The bass and
// pad patterns below follow the same order, so a chord changed here has to change there too. The
// G# of the closing E major pulls back to the A minor at the start.
constexpr std::string_view kArpPattern =
    "A4 C5 E5 C5 A4 C5 E5 C5 A4 C5 E5 C5 A4 C5 E5 C5 | A4 C5 E5 C5 A4 C5 E5 C5 A4 C5 E5 C5 A4 C5 E5 C5 | "
    "F4 A4 C5 A4 F4 A4 C5 A4 F4 A4 C5 A4 F4 A4 C5 A4 | F4 A4 C5 A4 F4 A4 C5 A4 F4 A4 C5 A4 F4 A4 C5 A4 | "
    "C5 E5 G5 E5 C5 E5 G5 E5 C5 E5 G5 E5 C5 E5 G5 E5 | C5 E5 G5 E5 C5 E5 G5 E5 C5 E5 G5 E5 C5 E5 G5 E5 | "
    "G4 B4 D5 B4 G4 B4 D5 B4 G4 B4 D5 B4 G4 B4 D5 B4 | G4 B4 D5 B4 G4 B4 D5 B4 G4 B4 D5 B4 G4 B4 D5 B4 | "
    "F4 A4 C5 A4 F4 A4 C5 A4 F4 A4 C5 A4 F4 A4 C5 A4 | F4 A4 C5 A4 F4 A4 C5 A4 F4 A4 C5 A4 F4 A4 C5 A4 | "
    "G4 B4 D5 B4 G4 B4 D5 B4 G4 B4 D5 B4 G4 B4 D5 B4 | G4 B4 D5 B4 G4 B4 D5 B4 G4 B4 D5 B4 G4 B4 D5 B4 | "
    "C5 E5 G5 E5 C5 E5 G5 E5 C5 E5 G5 E5 C5 E5 G5 E5 | C5 E5 G5 E5 C5 E5 G5 E5 C5 E5 G5 E5 C5 E5 G5 E5 | "
    "E4 G#4 B4 G#4 E4 G#4 B4 G#4 E4 G#4 B4 G#4 E4 G#4 B4 G#4 | "
    "E4 G#4 B4 G#4 E4 G#4 B4 G#4 E4 G#4 B4 G#4 E4 G#4 B4 G#4";
// Eight steps to a bar, so these are eighths and the parts using it must set stepsPerBeat to 2. At
// the track's own 4, each written bar would last two beats and the tune would run ahead of its
// chords.
constexpr std::string_view kLeadPattern =
    "A5 - - - E5 - A5 - | C6 - B5 - A5 - E5 - | F5 - - - A5 - C6 - | A5 - G5 - F5 - E5 - | "
    "E5 - G5 - C6 - - - | D6 - C6 - G5 - E5 - | D5 - G5 - B5 - D6 - | B5 - - - A5 - G5 - | "
    "A5 - - - C6 - A5 - | F5 - G5 - A5 - C6 - | B5 - - - D6 - B5 - | G5 - A5 - B5 - D6 - | "
    "E6 - - - D6 - C6 - | G5 - - - E5 - G5 - | G#5 - - - B5 - E6 - | D6 - - - B5 - G#5 -";

}  // namespace

// The parts point at the instruments above instead of copying them, which works because those are
// namespace constants that live as long as the program. Other tracks have their own kKick, kBass
// and kPad; the unnamed namespace keeps them apart.
const MusicTrack& endSynthThemeTrack() {
    // At 120 bpm a beat is 0.5 s, so 32 bars of four beats last 64 s: two passes of the
    // sixteen-bar patterns. The 0.375 s delay is three sixteenths, so echoes land between the
    // beats. The pad gives one step to a beat, so its eight-step groups span two bars each. The
    // lead's first pass is transposed down 12 semitones; the second, from bar 16, plays as written
    // at gain 0.7, so the higher octave does not stick out.
    static const MusicTrack track{
        .id = AudioList::EndSynthTheme,
        .beatsPerMinute = 120,
        .stepsPerBeat = 4,
        .beatsPerBar = 4,
        .bars = 32,
        .volume = 0.8f,
        .effects = {.delayTime = 0.375f,
                    .delayFeedback = 0.3f,
                    .delayMix = 0.18f,
                    .pingPong = true,
                    .reverbMix = 0.2f,
                    .reverbSize = 0.5f},
        .parts = {
            // The second pass rests the drums and the arpeggio for a breakdown (bars 24–27) and lifts the
            // lead an octave, so the titles do not sit on one flat loop.
            {.instrument = &kKick, .pattern = kKickPattern, .bars = 24},
            {.instrument = &kKick, .pattern = kKickPattern, .firstBar = 28},
            {.instrument = &kSnare, .pattern = kSnarePattern, .bars = 24},
            {.instrument = &kSnare, .pattern = kSnarePattern, .firstBar = 28},
            {.instrument = &kHat, .pattern = "x~ x~ x x~ x~ x~ x x~ x~ x~ x x~ x~ x~ x x~"},
            {.instrument = &kBass,
             .pattern = "A2 . A3 . A2 . A3 . A2 . A3 . A2 . A3 . | A2 . A3 . A2 . A3 . A2 . A3 . A2 . G2 . | "
                        "F2 . F3 . F2 . F3 . F2 . F3 . F2 . F3 . | F2 . F3 . F2 . F3 . F2 . F3 . F2 . E2 . | "
                        "C3 . C4 . C3 . C4 . C3 . C4 . C3 . C4 . | C3 . C4 . C3 . C4 . C3 . C4 . C3 . B2 . | "
                        "G2 . G3 . G2 . G3 . G2 . G3 . G2 . G3 . | G2 . G3 . G2 . G3 . G2 . G3 . G2 . G3 . | "
                        "F2 . F3 . F2 . F3 . F2 . F3 . F2 . F3 . | F2 . F3 . F2 . F3 . F2 . F3 . F2 . F3 . | "
                        "G2 . G3 . G2 . G3 . G2 . G3 . G2 . G3 . | G2 . G3 . G2 . G3 . G2 . G3 . G2 . G3 . | "
                        "C3 . C4 . C3 . C4 . C3 . C4 . C3 . C4 . | C3 . C4 . C3 . C4 . C3 . C4 . C3 . C4 . | "
                        "E2 . E3 . E2 . E3 . E2 . E3 . E2 . E3 . | E2 . E3 . E2 . E3 . E2 . E3 . E2 . E3 ."},
            {.instrument = &kArp, .pattern = kArpPattern, .bars = 24},
            {.instrument = &kArp, .pattern = kArpPattern, .firstBar = 28},
            {.instrument = &kPad,
             .pattern =
                 "A3+C4+E4 - - - - - - - | F3+A3+C4 - - - - - - - | C4+E4+G4 - - - - - - - | G3+B3+D4 - - - - - - - | "
                 "F3+A3+C4 - - - - - - - | G3+B3+D4 - - - - - - - | C4+E4+G4 - - - - - - - | E3+G#3+B3 - - - - - - -",
             .stepsPerBeat = 1},
            {.instrument = &kLead, .pattern = kLeadPattern, .stepsPerBeat = 2, .transpose = -12, .bars = 16},
            {.instrument = &kLead, .pattern = kLeadPattern, .gain = 0.7f, .stepsPerBeat = 2, .firstBar = 16},
        }};
    // Built on the first call and the same object ever after. The sound bank keeps its address, so
    // it must stay static.
    return track;
}

}  // namespace bl
