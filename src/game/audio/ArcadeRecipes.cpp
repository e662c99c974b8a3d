// Tunes inside effects: the arcade cabinet's chiptune jingles and the space picture's little waltz.
#include "game/audio/SoundRecipe.h"

namespace bl {
namespace {

using enum Waveform;

// Lead voice of the game-over tune. Its frequency of 1 is a multiple of the note being played,
// unlike the plain tones in the recipes below, which give their pitch outright, such as 400 or
// 880.
const Instrument kChipSquare{
    .layers = {{.wave = Square, .frequency = 1, .envelope = {0.002f, 0.05f, 0.6f, 0.02f}, .gain = 0.45f}},
    .legato = 0.85f};
// Carries the start fanfare. The pulse width of 0.25 makes the wave high for a quarter of its
// cycle, which sounds thinner and more nasal than an even square.
const Instrument kChipPulse{
    .layers =
        {{.wave = Square, .frequency = 1, .envelope = {0.002f, 0.03f, 0.5f, 0.02f}, .gain = 0.4f, .pulseWidth = 0.25f}},
    .legato = 0.8f};
// Shared by the game-over and start tunes, so a change here is heard in both. Each of them also
// sets a melody gain of 0.7 for it.
const Instrument kChipBass{
    .layers = {{.wave = Triangle, .frequency = 1, .envelope = {0.002f, 0.0f, 1.0f, 0.02f}, .gain = 0.6f}},
    .legato = 0.9f};
// The second layer sounds an octave above the note, at a gain of 0.08 against 0.45, so it colours
// the sine without being heard as a note of its own. Just the sine layer has vibrato.
const Instrument kSpaceFlute{
    .layers = {{.wave = Sine,
                .frequency = 1,
                .envelope = {0.03f, 0.1f, 0.8f, 0.3f},
                .gain = 0.45f,
                .vibratoRate = 5,
                .vibratoDepth = 0.12f},
               {.wave = Triangle, .frequency = 2, .envelope = {0.03f, 0.1f, 0.5f, 0.2f}, .gain = 0.08f}},
    .legato = 0.95f};
// Two saws a hair apart drift in and out of phase, which gives the pad its slow movement. On A4
// they run at 440 and 440 × 1.005 = 442.2 Hz, so they beat about twice a second. Both need the
// same gain and low-pass, or the beating grows uneven.
const Instrument kSoftPad{
    .layers =
        {{.wave = Saw, .frequency = 1, .envelope = {0.04f, 0.3f, 0.4f, 0.3f}, .gain = 0.07f, .lowPass = 1400},
         {.wave = Saw, .frequency = 1.005f, .envelope = {0.04f, 0.3f, 0.4f, 0.3f}, .gain = 0.07f, .lowPass = 1400}},
    .legato = 0.8f};
// Plays one long note at the start of each waltz bar, beneath the pad's chords.
const Instrument kWaltzBass{
    .layers = {{.wave = Triangle, .frequency = 1, .envelope = {0.005f, 0.4f, 0.5f, 0.2f}, .gain = 0.5f}},
    .legato = 0.9f};

}  // namespace

// Melodies of one recipe need equal step counts and step lengths to stay together. The game-over
// lines have 10 steps of 0.13 s; the last note falls on step 6, at 0.78 s, and the dive and noise
// start at 0.8 s to land with it, so a new tempo means a new start time. The waltz lines have 36
// steps of 0.17 s, about 6.1 s: four bars of six steps and a closing twelve. The bass takes the
// first step of a bar and the pad's chords the third and fifth.
const std::vector<SoundRecipe>& arcadeRecipes() {
    static const std::vector<SoundRecipe> recipes = {
        // The cabinet's game over: a sagging chromatic fall, a dive and a crunch of noise.
        {.name = "PolibiusGameOver",
         .layers = {{.tone = {.wave = Square,
                              .frequency = 400,
                              .frequencyEnd = 50,
                              .duration = 0.5f,
                              .envelope = {0.005f, 0.0f, 1.0f, 0.1f},
                              .gain = 0.25f,
                              .pulseWidth = 0.125f},
                     .start = 0.8f},
                    {.tone = {.wave = Noise,
                              .frequency = 900,
                              .frequencyEnd = 200,
                              .duration = 0.35f,
                              .envelope = {0.002f, 0.1f, 0.5f, 0.2f},
                              .gain = 0.3f,
                              .heldNoise = true},
                     .start = 0.8f}},
         .melodies =
             {{.instrument = kChipSquare, .pattern = "B4 Bb4 A4 Ab4 - - G4 - - -", .stepSeconds = 0.13f},
              {.instrument = kChipBass, .pattern = "E3 Eb3 D3 Db3 - - C3 - - -", .stepSeconds = 0.13f, .gain = 0.7f}}},
        // The ship hops a lane: a quick upward chirp.
        {.name = "PolibiusJump",
         .volume = 0.8f,
         .layers = {{.tone = {.wave = Square,
                              .frequency = 440,
                              .frequencyEnd = 880,
                              .sweepTime = 0.08f,
                              .duration = 0.09f,
                              .envelope = {0.002f, 0.0f, 1.0f, 0.02f},
                              .gain = 0.45f,
                              .pulseWidth = 0.25f}}}},
        // A new game: a rising fanfare arpeggio over a bass jump.
        {.name = "PolibiusStartGame",
         .melodies =
             {{.instrument = kChipPulse, .pattern = "C5 E5 G5 C6 G5 C6 E6 - - -", .stepSeconds = 0.06f},
              {.instrument = kChipBass, .pattern = "C3 - - - - C4 - - - -", .stepSeconds = 0.06f, .gain = 0.7f}},
         .effects = {.delayTime = 0.12f, .delayFeedback = 0.25f, .delayMix = 0.2f}},
        // Each step of the tunnel: the faintest chip tick, heard many times a minute.
        {.name = "PolibiusStep",
         .volume = 0.5f,
         .peak = 0.5f,
         .layers = {{.tone = {.wave = Square,
                              .frequency = 880,
                              .duration = 0.025f,
                              .envelope = {0.001f, 0.0f, 1.0f, 0.01f},
                              .gain = 0.4f,
                              .pulseWidth = 0.125f}},
                    {.tone = {.wave = Noise,
                              .frequency = 8000,
                              .duration = 0.01f,
                              .envelope = {0.001f, 0.0f, 1.0f, 0.01f},
                              .gain = 0.2f,
                              .heldNoise = true}}}},
        // The space picture's theme: a slow, stately waltz ringing out as in a great empty hall.
        {.name = "EliteTheme",
         .melodies = {{.instrument = kSpaceFlute,
                       .pattern = "A4 - - - D5 - | F#5 - - - E5 - | D5 - - - B4 - | C#5 - - - E5 - | "
                                  "D5 - - - - - - - - - - -",
                       .stepSeconds = 0.17f},
                      {.instrument = kWaltzBass,
                       .pattern =
                           "D3 - - - - - | A2 - - - - - | G2 - - - - - | A2 - - - - - | D3 - - - - - - - - - - -",
                       .stepSeconds = 0.17f},
                      {.instrument = kSoftPad,
                       .pattern =
                           ". . D4+F#4+A4 - D4+F#4+A4 - | . . C#4+E4+A4 - C#4+E4+A4 - | . . B3+D4+G4 - B3+D4+G4 - | "
                           ". . C#4+E4+G4 - C#4+E4+A4 - | D4+F#4+A4 - - - - - - - - - - -",
                       .stepSeconds = 0.17f}},
         .effects = {.reverbMix = 0.45f, .reverbSize = 0.7f}},
    };
    // The list is built on the first call and lives until the program ends, so callers may keep
    // the reference. Avoid calling from another file's static initialisers, whose order against
    // the instruments above isn't fixed.
    return recipes;
}

}  // namespace bl
