// The synthesiser: note patterns, tones, one-shot clips and seamless loops, and WAV output.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Instrument.h"
#include "engine/audio/NotePattern.h"
#include "engine/audio/Synth.h"
#include "engine/audio/WavFile.h"

namespace bl {
namespace {

// Sign changes per second of the first channel: twice the frequency of a clean tone.
double crossingsPerSecond(const AudioClip& clip, double from, double to) {
    // A 440 Hz tone changes sign twice a cycle, so 0.3 s of it gives about 264 crossings, and 264
    // / 0.3 = 880 per second.
    int crossings = 0;
    const auto a = static_cast<int64_t>(from * clip.sampleRate()), b = static_cast<int64_t>(to * clip.sampleRate());
    // Starts at a + 1 because each sample is compared with the one before it, so a window from 0
    // never reads sample -1. A sample of exactly zero counts as positive, so passing through zero
    // is one crossing, not two.
    for (int64_t i = a + 1; i < b; ++i) crossings += (clip.sample(i - 1, 0) < 0.0f) != (clip.sample(i, 0) < 0.0f);
    return crossings / (to - from);
}

TEST(NotePattern, ReadsNotesChordsHoldsRestsAndHits) {
    // Eight steps: the bar line takes none, while a hold and a rest take one each. The holds
    // lengthen C4 and the hit x to two steps, and the rest at step 3 leaves no note.
    NotePattern pattern = parseNotePattern("C4 - E4+G4 . | F#3> Bb2~ x -");
    ASSERT_TRUE(pattern.ok()) << pattern.error;
    EXPECT_EQ(pattern.steps, 8);
    struct Expected {
        int step, steps, midi;
        float velocity;
    };
    // Both notes of the chord share step 2. The accent > raises the velocity from 0.8 to 1.0, ~
    // lowers it to 0.5, and a hit has no pitch, so its midi is -1.
    const Expected expected[] = {{0, 2, 60, 0.8f}, {2, 1, 64, 0.8f}, {2, 1, 67, 0.8f},
                                 {4, 1, 54, 1.0f}, {5, 1, 46, 0.5f}, {6, 2, -1, 0.8f}};
    ASSERT_EQ(pattern.notes.size(), std::size(expected));
    for (size_t i = 0; i < pattern.notes.size(); ++i) {
        EXPECT_EQ(pattern.notes[i].step, expected[i].step) << i;
        EXPECT_EQ(pattern.notes[i].steps, expected[i].steps) << i;
        EXPECT_EQ(pattern.notes[i].midi, expected[i].midi) << i;
        EXPECT_FLOAT_EQ(pattern.notes[i].velocity, expected[i].velocity) << i;
    }
}

TEST(NotePattern, NamesTheFirstTokenItCannotRead) {
    NotePattern pattern = parseNotePattern("C4 H4 Q");
    EXPECT_FALSE(pattern.ok());
    // The message counts steps from one, unlike the step field of a note. Q is unreadable too, but
    // only the first bad token is named.
    EXPECT_EQ(pattern.error, "step 2: 'H4' is not a note");
}

TEST(Synth, NotesHaveTheirPitch) {
    EXPECT_FLOAT_EQ(synth::midiToFrequency(69), 440.0f);
    // Nine semitones below 440 Hz: 440 * 2^(-9/12) = 261.63.
    EXPECT_NEAR(synth::midiToFrequency(60), 261.63f, 0.01f);
    Note a{0.0, {.frequency = 440, .duration = 0.5f}};
    auto clip = synth::renderClip("a", std::span(&a, 1), {}, 0.8f);
    // The window stays clear of the note's start and of its end at 0.5 s, where the envelope
    // shapes the sound.
    EXPECT_NEAR(crossingsPerSecond(*clip, 0.1, 0.4), 880.0, 10.0);
}

TEST(Synth, ASweepMovesThePitchFromStartToEnd) {
    Note sweep{0.0, {.frequency = 200, .frequencyEnd = 800, .sweepTime = 1.0f, .duration = 1.0f}};
    auto clip = synth::renderClip("sweep", std::span(&sweep, 1), {}, 0.8f);
    // A sweep by equal ratios is near 200 * 4^0.05 = 214 Hz in the middle of the first tenth of a
    // second. The window is short, so one crossing more or less already changes the result by 10.
    EXPECT_NEAR(crossingsPerSecond(*clip, 0.0, 0.1), 2 * 215.0, 30.0);
    EXPECT_NEAR(crossingsPerSecond(*clip, 0.9, 1.0), 2 * 760.0, 60.0);
}

TEST(Synth, AOneShotLastsUntilItsReleaseEndsAndIsScaledToItsPeak) {
    Note note{0.1,
              {.wave = Waveform::Square, .frequency = 300, .duration = 0.2f, .envelope = {0.01f, 0.0f, 1.0f, 0.1f}}};
    auto clip = synth::renderClip("square", std::span(&note, 1), {}, 0.5f);
    // Start 0.1 + duration 0.2 + release 0.1 = 0.4 s: the release comes after the duration, not
    // inside it.
    EXPECT_NEAR(clip->length(), 0.4, 0.01);
    EXPECT_EQ(clip->channels(), 1);  // nothing pans it
    float peak = 0.0f;
    for (int64_t i = 0; i < clip->frames(); ++i) peak = std::max(peak, std::fabs(clip->sample(i, 0)));
    EXPECT_NEAR(peak, 0.5f, 1e-4f);
    // Frame sampleRate / 20 is 0.05 s in, halfway through the silence before the note.
    EXPECT_EQ(clip->sample(clip->sampleRate() / 20, 0), 0.0f);  // silent before the note starts
}

TEST(Synth, RepeatedLayersStepInPitchAndTime) {
    ToneLayer layer{.tone = {.frequency = 400}, .start = 0.5f, .count = 3, .interval = 0.25f, .pitchStep = 12};
    auto notes = synth::expandLayers(std::span(&layer, 1), 7);
    ASSERT_EQ(notes.size(), 3u);
    // Three copies start at 0.5, 0.75 and 1.0 s, each 12 semitones above the last: 400, 800, 1600
    // Hz.
    EXPECT_DOUBLE_EQ(notes[2].start, 1.0);
    EXPECT_NEAR(notes[2].tone.frequency, 1600.0f, 0.01f);
}

TEST(Synth, APatternOnAnInstrumentRepeatsUntilTheEnd) {
    // A layer's frequency here is a multiple of the played note's: A4 gives 440 Hz from the first
    // layer and 880 Hz from the second.
    Instrument pluck{.layers = {{.frequency = 1}, {.frequency = 2, .gain = 0.5f}}};
    std::vector<Note> notes;
    // Four steps of 0.25 s make a pattern of 1 s, so it fits twice between 0 and 2 s.
    synth::playPattern(parseNotePattern("A4 - . E5"), pluck, 0.25, 0.0, 2.0, 1.0f, 0, notes);
    ASSERT_EQ(notes.size(), 8u);  // two notes of two layers, twice
    EXPECT_FLOAT_EQ(notes[0].tone.frequency, 440.0f);
    EXPECT_FLOAT_EQ(notes[1].tone.frequency, 880.0f);
    // A4 is held for two steps, 0.5 s, and sounds for 0.9 of that.
    EXPECT_FLOAT_EQ(notes[0].tone.duration, 0.5f * 0.9f);
    // One pass makes four notes, so index 4 is the first note of the second pass.
    EXPECT_DOUBLE_EQ(notes[4].start, 1.0);
}

TEST(Synth, AStreamedLoopContinuesFromItsLastSampleIntoItsFirst) {
    // A held chord with long releases and an echo: both run past the end of the loop.
    std::vector<Note> notes;
    // The last note starts at 2 s, is held for 0.8 s and releases over 1.5 s, so it ends at 4.3 s,
    // well into the next pass of the 3 s loop.
    for (double start : {0.0, 1.0, 2.0})
        notes.push_back({start,
                         {.wave = Waveform::Saw,
                          .frequency = 110.0f * static_cast<float>(start + 1),
                          .duration = 0.8f,
                          .envelope = {0.3f, 0.0f, 1.0f, 1.5f},
                          .gain = 0.2f,
                          .lowPass = 1500}});
    auto loop = synth::streamLoop("loop", notes, 3.0,
                                  {.delayTime = 0.3f, .delayFeedback = 0.4f, .delayMix = 0.3f, .reverbMix = 0.3f});
    EXPECT_EQ(loop->heldBytes(), 0u);  // nothing is rendered until it plays
    ASSERT_EQ(loop->frames(), 3 * AudioClip::kSampleRate);
    // A playback that loops: two passes, rendered as one stream.
    const int64_t frames = loop->frames();
    // Two interleaved channels for each frame of both passes; the checks below read only the first
    // channel.
    std::vector<float> played(2 * static_cast<size_t>(2 * frames));
    loop->startRendering()->render(played.data(), 2 * frames);
    auto at = [&](int64_t frame) { return played[2 * frame]; };
    float largestStep = 0.0f;
    // The largest jump between neighbouring frames is the yardstick for a click. It comes from the
    // signal itself, so changing the notes needs no new threshold.
    for (int64_t i = 1; i < 2 * frames; ++i) largestStep = std::max(largestStep, std::fabs(at(i) - at(i - 1)));
    // The first sample continues the last (the start is warmed up with the end), and the next pass
    // continues the first pass.
    EXPECT_LE(std::fabs(at(0) - at(frames - 1)), largestStep);
    EXPECT_LE(std::fabs(at(frames) - at(frames - 1)), largestStep);
    for (int64_t start : {int64_t{0}, frames}) {
        double opening = 0.0;  // the last note is still sounding at the start of each pass
        // The RMS level of the first 441 frames, 10 ms, of each pass. Without the carried-over
        // tail the opening would be nearly silent, since the first note has a slow attack of 0.3
        // s.
        for (int64_t i = start; i < start + 441; ++i) opening += at(i) * at(i);
        EXPECT_GT(std::sqrt(opening / 441), 0.01) << "pass from " << start;
    }
}

TEST(WavFile, WritesA16BitPcmFile) {
    const std::string path = (std::filesystem::temp_directory_path() / "brasslock_audio_test.wav").string();
    AudioClip clip("two", 2, std::vector<float>{0.0f, 0.5f, -0.5f, 1.0f});
    ASSERT_TRUE(writeWavFile(clip, path));
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    // A 44-byte header, then two frames of two channels at two bytes a sample.
    ASSERT_EQ(bytes.size(), 44u + 8u);
    // WAV numbers are stored low byte first, so they are put together byte by byte, whatever the
    // byte order of the machine running the test.
    auto u16 = [&](size_t at) { return bytes[at] | bytes[at + 1] << 8; };
    auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at) | u16(at + 2) << 16); };
    EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(u16(22), 2);                            // channels
    EXPECT_EQ(u32(24), 44100u);                       // sample rate
    EXPECT_EQ(u16(34), 16);                           // bits
    EXPECT_EQ(u32(40), 8u);                           // data bytes
    // Samples start at byte 44 and take two bytes each, so 46 is the second sample and 50 the
    // fourth. Full scale, 1.0, must give 32767, the largest 16-bit value, and not wrap round to a
    // negative one.
    EXPECT_EQ(static_cast<int16_t>(u16(46)), 16384);  // 0.5
    EXPECT_EQ(static_cast<int16_t>(u16(50)), 32767);  // 1.0
}

TEST(WavFile, ReportsAFolderThatCannotBeWritten) {
    AudioClip clip("one", 1, std::vector<float>{0.0f});
    // An unwritable path must come back as false, not as an exception. The test relies on that
    // folder not existing.
    EXPECT_FALSE(writeWavFile(clip, "/nonexistent-folder/clip.wav"));
}

}  // namespace
}  // namespace bl
