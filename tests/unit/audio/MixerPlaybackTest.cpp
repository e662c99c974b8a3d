// How the mixer plays voices: pitch by resampling, looping, stopping at the end, restarting instead of
// layering, many voices at once, streamed clips (played from a bounded buffer, looping on across the
// seam), the log of what was played, and where nobody listens, voices that move on without a sound made.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/ClipRenderer.h"
#include "platform/headless/RecordingAudioDevice.h"

#include <vector>

namespace bl {
namespace {

using audio_test::constantClip;
using audio_test::held;
using audio_test::meanLevel;
using audio_test::pull;

// Seconds of output until the voice stops, pulled in 10 ms blocks.
double playedSeconds(AudioMixer& mixer, int voice) {
    double seconds = 0.0;
    while (mixer.isPlaying(voice) && seconds < 10.0) {
        pull(mixer, 0.01);
        seconds += 0.01;
    }
    return seconds;
}

TEST(MixerPlayback, PitchResamplesSoTwiceThePitchLastsHalfAsLong) {
    struct Case {
        float pitch;
        double seconds;
    };
    for (const Case& c : {Case{1.0f, 1.0}, Case{2.0f, 0.5}, Case{0.5f, 2.0}}) {
        AudioMixer mixer;
        int voice = mixer.createVoice();
        mixer.play(voice, constantClip("one second", 1.0), {.pitch = c.pitch});
        EXPECT_NEAR(playedSeconds(mixer, voice), c.seconds, 0.011) << "pitch " << c.pitch;
    }
}

TEST(MixerPlayback, PitchInterpolatesBetweenSamples) {
    AudioMixer mixer;
    auto ramp = std::make_shared<AudioClip>("ramp", 1, std::vector<float>{0.0f, 0.2f, 0.4f, 0.6f});
    int voice = mixer.createVoice();
    mixer.play(voice, ramp, {.pitch = 0.5f});
    const int late = mixer.latencyFrames();  // the master limiter's look-ahead
    std::vector<float> out(2 * static_cast<size_t>(late + 4));
    mixer.render(out.data(), late + 4);
    EXPECT_FLOAT_EQ(out[2 * late + 0], 0.0f);
    EXPECT_FLOAT_EQ(out[2 * late + 2], 0.5f * held(0.2f));
    EXPECT_FLOAT_EQ(out[2 * late + 4], held(0.2f));
    EXPECT_FLOAT_EQ(out[2 * late + 6], 0.5f * (held(0.2f) + held(0.4f)));
}

TEST(MixerPlayback, ALoopKeepsPlayingPastItsEndAndAOneShotStops) {
    AudioMixer mixer;
    int looped = mixer.createVoice(), once = mixer.createVoice();
    mixer.play(looped, constantClip("loop", 0.1), {.loop = true});
    mixer.play(once, constantClip("once", 0.1), {});
    pull(mixer, 0.35);
    EXPECT_TRUE(mixer.isPlaying(looped));
    EXPECT_FALSE(mixer.isPlaying(once));
    EXPECT_NEAR(meanLevel(pull(mixer, 0.1), 0), held(0.5f), 1e-5f);
    // 0.45 s into a 0.1 s loop, plus what the mixer plays ahead of its output
    EXPECT_NEAR(mixer.playbackTime(looped), 0.05 + mixer.latencyFrames() / 44100.0, 0.001);
}

TEST(MixerPlayback, PlayingAPlayingVoiceRestartsItInsteadOfLayering) {
    AudioMixer mixer;
    int voice = mixer.createVoice();
    auto clip = constantClip("knock", 1.0);
    mixer.play(voice, clip, {});
    pull(mixer, 0.6);
    mixer.play(voice, clip, {});
    EXPECT_EQ(mixer.playbackTime(voice), 0.0);
    pull(mixer, 0.01);                                               // the first sound fades out over 5 ms
    EXPECT_NEAR(meanLevel(pull(mixer, 0.2), 0), held(0.5f), 1e-5f);  // then one sound's level, not two
    EXPECT_NEAR(playedSeconds(mixer, voice), 0.79, 0.011);           // and it runs its full length again
}

TEST(MixerPlayback, AnyNumberOfVoicesPlayTogether) {
    AudioMixer mixer;
    for (int i = 0; i < 16; ++i) mixer.play(mixer.createVoice(), constantClip("hum", 1.0, 0.05f), {.loop = true});
    EXPECT_EQ(mixer.playingCount(), 16);
    EXPECT_NEAR(meanLevel(pull(mixer, 0.05), 0), 16 * held(0.05f), 1e-4f);
}

TEST(MixerPlayback, VolumeAndPanShapeTheTwoChannels) {
    AudioMixer mixer;
    int voice = mixer.createVoice();
    mixer.play(voice, constantClip("tone", 1.0), {.volume = 0.5f, .pan = 0.5f});
    auto out = pull(mixer, 0.05);
    EXPECT_NEAR(meanLevel(out, 0), 0.25f * held(0.5f), 1e-5f);
    EXPECT_NEAR(meanLevel(out, 1), 0.5f * held(0.5f), 1e-5f);
}

TEST(MixerPlayback, AReleasedVoiceFallsSilent) {
    AudioMixer mixer;
    int voice = mixer.createVoice();
    mixer.play(voice, constantClip("tone", 1.0), {.loop = true});
    mixer.releaseVoice(voice);
    EXPECT_EQ(meanLevel(pull(mixer, 0.05), 0), 0.0f);
    EXPECT_FALSE(mixer.isPlaying(voice));
}

TEST(MixerPlayback, TheLogRecordsEveryStartWithItsTimeAndGroup) {
    AudioMixer mixer;
    double now = 3.5;
    mixer.setClock([&now] { return now; });
    int voice = mixer.createVoice();
    mixer.play(voice, constantClip("Beep", 0.1), {.volume = 0.3f, .pitch = 1.1f, .group = "SFX"});
    now = 4.0;
    mixer.play(voice, constantClip("ClickInMenu", 0.1), {.group = "UI"});
    auto log = mixer.playLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].clip, "Beep");
    EXPECT_EQ(log[0].time, 3.5);
    EXPECT_EQ(log[0].group, "SFX");
    EXPECT_FLOAT_EQ(log[0].volume, 0.3f);
    EXPECT_FLOAT_EQ(log[0].pitch, 1.1f);
    EXPECT_EQ(log[1].clip, "ClickInMenu");
    EXPECT_TRUE(mixer.wasPlayed("Beep"));
    EXPECT_FALSE(mixer.wasPlayed("Glitch"));
    mixer.clearPlayLog();
    EXPECT_TRUE(mixer.playLog().empty());
}

// A streamed clip whose renderer needs a second of preparation before its first frame.
class SlowStartRenderer : public ClipRenderer {
public:
    int64_t preparationLeft() const override { return left_; }
    void prepare(int64_t frames) override { left_ -= std::min(frames, left_); }
    void render(float* out, int64_t frames) override {
        prepare(left_);
        for (int64_t i = 0; i < frames; ++i) out[i] = 0.25f;
    }

private:
    int64_t left_ = AudioClip::kSampleRate;
};

TEST(MixerPlayback, AStreamedClipIsRenderedAheadAsItPlaysAndStartsOnceReady) {
    AudioMixer mixer;
    auto clip = std::make_shared<AudioClip>("stream", 1, 10 * AudioClip::kSampleRate,
                                            [] { return std::make_unique<SlowStartRenderer>(); });
    EXPECT_EQ(clip->heldBytes(), 0u);
    int voice = mixer.createVoice();
    mixer.play(voice, clip, {});
    // Each pull does a bounded amount of work, so the preparation takes a few pulls.
    pull(mixer, 0.01, 441);
    EXPECT_EQ(mixer.playbackTime(voice), 0.0);
    pull(mixer, 0.3);
    EXPECT_GT(mixer.playbackTime(voice), 0.0);
    EXPECT_TRUE(mixer.isPlaying(voice));
    EXPECT_NEAR(meanLevel(pull(mixer, 0.1), 0), 0.25f, 1e-5f);
    // Ready a little ahead of where it plays, and only that far.
    EXPECT_GT(mixer.framesReady(voice), AudioClip::kSampleRate / 2);
    EXPECT_LE(mixer.framesReady(voice), 2 * AudioClip::kSampleRate);
}

// A streamed loop of `loopFrames` whose renderer writes each frame's place in its pass (half scale, so
// the master bus leaves it untouched), running on across passes as a loop's renderer does; it counts
// the renderers made.
class CountingRenderer : public ClipRenderer {
public:
    CountingRenderer(int64_t loopFrames, int& made) : loopFrames_(loopFrames) { ++made; }
    void render(float* out, int64_t frames) override {
        for (int64_t i = 0; i < frames; ++i, ++frame_) out[i] = valueAt(frame_, loopFrames_);
    }
    static float valueAt(int64_t frame, int64_t loopFrames) {
        return 0.5f * static_cast<float>(frame % loopFrames) / static_cast<float>(loopFrames);
    }

private:
    int64_t loopFrames_;
    int64_t frame_ = 0;
};

std::shared_ptr<AudioClip> countingLoop(int64_t frames, int& made) {
    return std::make_shared<AudioClip>("counting", 1, frames,
                                       [frames, &made] { return std::make_unique<CountingRenderer>(frames, made); });
}

TEST(MixerPlayback, AStreamedLoopPlaysOnAcrossItsSeamFromABoundedBufferAndKeepsNothingOnceStopped) {
    AudioMixer mixer;
    int made = 0;
    const int64_t loopFrames = AudioClip::kSampleRate / 2;
    const int voice = mixer.createVoice();
    mixer.play(voice, countingLoop(loopFrames, made), {.loop = true});
    const std::vector<float> out = pull(mixer, 3.0);  // six passes
    for (size_t i = 0; i < out.size() / 2; ++i)
        ASSERT_FLOAT_EQ(out[2 * i], CountingRenderer::valueAt(static_cast<int64_t>(i), loopFrames)) << "frame " << i;
    EXPECT_EQ(made, 1) << "one renderer, running on from pass to pass";
    EXPECT_GT(mixer.streamBytes(), 0u);
    EXPECT_LE(mixer.streamBytes(), AudioStream::kCapacityFrames * sizeof(float)) << "a bounded buffer";
    mixer.stop(voice);
    pull(mixer, 0.05);  // its fade
    EXPECT_EQ(mixer.streamBytes(), 0u);
}

TEST(MixerPlayback, WhereNobodyListensEveryVoiceMovesOnAndEndsOnTheFrameItWouldWhenHeard) {
    AudioMixer heard, unheard;
    RecordingAudioDevice device;  // a headless device: it keeps time, nobody listens
    unheard.attach(&device);
    EXPECT_TRUE(heard.listening());
    EXPECT_FALSE(unheard.listening());
    int heardRenderers = 0, unheardRenderers = 0;
    const auto once = constantClip("once", 0.3), quick = constantClip("quick", 0.25), hum = constantClip("hum", 0.1);
    const std::vector<std::pair<std::shared_ptr<AudioClip>, VoiceSettings>> plays = {
        {once, {}}, {quick, {.pitch = 1.1f}}, {hum, {.loop = true}}};
    std::vector<int> heardVoices, unheardVoices;
    for (const auto& [clip, settings] : plays) {
        heardVoices.push_back(heard.createVoice());
        unheardVoices.push_back(unheard.createVoice());
        heard.play(heardVoices.back(), clip, settings);
        unheard.play(unheardVoices.back(), clip, settings);
    }
    heardVoices.push_back(heard.createVoice());
    unheardVoices.push_back(unheard.createVoice());
    heard.play(heardVoices.back(), countingLoop(AudioClip::kSampleRate / 5, heardRenderers), {.loop = true});
    unheard.play(unheardVoices.back(), countingLoop(AudioClip::kSampleRate / 5, unheardRenderers), {.loop = true});

    std::vector<float> out(2 * 735);
    for (int frame = 0; frame < 60; ++frame) {  // a second of 1/60 s frames
        if (frame == 10) {                      // a restart halfway through the quick one
            heard.play(heardVoices[1], quick, {.pitch = 1.3f});
            unheard.play(unheardVoices[1], quick, {.pitch = 1.3f});
        }
        heard.render(out.data(), 735);
        device.pull(735.0 / RecordingAudioDevice::rate);
        for (size_t v = 0; v < heardVoices.size(); ++v) {
            ASSERT_EQ(unheard.isPlaying(unheardVoices[v]), heard.isPlaying(heardVoices[v])) << v << " at " << frame;
            ASSERT_DOUBLE_EQ(unheard.playbackTime(unheardVoices[v]), heard.playbackTime(heardVoices[v]))
                << v << " at " << frame;
        }
    }
    EXPECT_FALSE(unheard.isPlaying(unheardVoices[0]));
    EXPECT_TRUE(unheard.isPlaying(unheardVoices[2]));
    EXPECT_EQ(heardRenderers, 1);
    EXPECT_EQ(unheardRenderers, 0) << "nothing is rendered where nobody listens";
    EXPECT_EQ(unheard.streamBytes(), 0u);
    EXPECT_EQ(device.framesPulled(), 60 * 735);
    unheard.attach(nullptr);
}

}  // namespace
}  // namespace bl
