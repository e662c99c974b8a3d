// How the mixer plays voices: pitch by resampling, looping, stopping at the end, restarting instead of
// layering, many voices at once, streamed clips, and the log of what was played.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/ClipRenderer.h"

#include <vector>

namespace bl {
namespace {

using audio_test::constantClip;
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
    EXPECT_FLOAT_EQ(out[2 * late + 2], 0.1f);
    EXPECT_FLOAT_EQ(out[2 * late + 4], 0.2f);
    EXPECT_FLOAT_EQ(out[2 * late + 6], 0.3f);
}

TEST(MixerPlayback, ALoopKeepsPlayingPastItsEndAndAOneShotStops) {
    AudioMixer mixer;
    int looped = mixer.createVoice(), once = mixer.createVoice();
    mixer.play(looped, constantClip("loop", 0.1), {.loop = true});
    mixer.play(once, constantClip("once", 0.1), {});
    pull(mixer, 0.35);
    EXPECT_TRUE(mixer.isPlaying(looped));
    EXPECT_FALSE(mixer.isPlaying(once));
    EXPECT_NEAR(meanLevel(pull(mixer, 0.1), 0), 0.5f, 1e-5f);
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
    pull(mixer, 0.01);                                         // the first sound fades out over 5 ms
    EXPECT_NEAR(meanLevel(pull(mixer, 0.2), 0), 0.5f, 1e-5f);  // then one sound's level, not two
    EXPECT_NEAR(playedSeconds(mixer, voice), 0.79, 0.011);     // and it runs its full length again
}

TEST(MixerPlayback, AnyNumberOfVoicesPlayTogether) {
    AudioMixer mixer;
    for (int i = 0; i < 16; ++i) mixer.play(mixer.createVoice(), constantClip("hum", 1.0, 0.05f), {.loop = true});
    EXPECT_EQ(mixer.playingCount(), 16);
    EXPECT_NEAR(meanLevel(pull(mixer, 0.05), 0), 0.8f, 1e-4f);
}

TEST(MixerPlayback, VolumeAndPanShapeTheTwoChannels) {
    AudioMixer mixer;
    int voice = mixer.createVoice();
    mixer.play(voice, constantClip("tone", 1.0), {.volume = 0.5f, .pan = 0.5f});
    auto out = pull(mixer, 0.05);
    EXPECT_NEAR(meanLevel(out, 0), 0.125f, 1e-5f);
    EXPECT_NEAR(meanLevel(out, 1), 0.25f, 1e-5f);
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
    auto clip =
        std::make_shared<AudioClip>("stream", 1, 10 * AudioClip::kSampleRate, std::make_unique<SlowStartRenderer>(), 0);
    EXPECT_EQ(clip->renderedFrames(), 0);
    int voice = mixer.createVoice();
    mixer.play(voice, clip, {});
    // Each pull does a bounded amount of work, so the preparation takes a few pulls.
    pull(mixer, 0.01, 441);
    EXPECT_EQ(mixer.playbackTime(voice), 0.0);
    pull(mixer, 0.3);
    EXPECT_GT(mixer.playbackTime(voice), 0.0);
    EXPECT_TRUE(mixer.isPlaying(voice));
    EXPECT_NEAR(meanLevel(pull(mixer, 0.1), 0), 0.25f, 1e-5f);
    EXPECT_LT(clip->renderedFrames(), clip->frames());  // only as far ahead as needed
    EXPECT_GT(clip->renderedFrames(), static_cast<int64_t>((mixer.playbackTime(voice) + 0.5) * AudioClip::kSampleRate));
}

}  // namespace
}  // namespace bl
