// What reaches the speaker: the master limiter keeps every mix under its ceiling without touching a mix
// that is under it, and a sound that is stopped or restarted mid-wave fades instead of clicking.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "AudioTestSupport.h"
#include "engine/audio/MasterLimiter.h"

namespace bl {
namespace {

using audio_test::constantClip;
using audio_test::held;
using audio_test::pull;

std::shared_ptr<AudioClip> sineClip(float frequency, float amplitude, double seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * AudioClip::kSampleRate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] =
            amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * frequency * i / AudioClip::kSampleRate));
    return std::make_shared<AudioClip>("sine", 1, std::move(samples));
}

float largestSample(const std::vector<float>& stereo) {
    float largest = 0.0f;
    for (float s : stereo) largest = std::max(largest, std::fabs(s));
    return largest;
}

float largestStep(const std::vector<float>& stereo) {
    float largest = 0.0f;
    for (size_t i = 2; i < stereo.size(); i += 2) largest = std::max(largest, std::fabs(stereo[i] - stereo[i - 2]));
    return largest;
}

TEST(MasterBus, AMixOverFullScaleStaysUnderTheCeilingAndAQuietOneIsUntouched) {
    AudioMixer loud;
    for (int i = 0; i < 12; ++i) loud.play(loud.createVoice(), sineClip(220.0f + 37.0f * i, 0.3f, 1.0), {});
    const std::vector<float> out = pull(loud, 0.5);
    EXPECT_LE(largestSample(out), MasterLimiter::kCeiling + 1e-4f);
    EXPECT_GT(largestSample(out), 0.8f) << "limited, not silenced";

    AudioMixer quiet;
    quiet.play(quiet.createVoice(), constantClip("hum", 1.0, 0.6f), {});
    const std::vector<float> calm = pull(quiet, 0.2);
    for (size_t i = 0; i < calm.size(); ++i) ASSERT_FLOAT_EQ(calm[i], held(0.6f)) << "frame " << i / 2;
}

TEST(MasterBus, ASuddenPeakIsMetByAGainThatEasedDownBeforeIt) {
    MasterLimiter limiter;
    std::vector<float> stereo(2 * 4410, 0.2f);
    for (size_t i = 2 * 2000; i < 2 * 2100; ++i) stereo[i] = 3.0f;  // a burst far over full scale
    limiter.process(stereo.data(), 4410);
    EXPECT_LE(largestSample(stereo), MasterLimiter::kCeiling + 1e-4f);
    // The gain moved in small steps: the quiet part before the burst changes smoothly.
    float largestJump = 0.0f;
    const size_t first = 2 * static_cast<size_t>(limiter.latencyFrames() + 1);  // after the look-ahead's silence
    for (size_t i = first; i < 2 * 2200; i += 2)
        largestJump = std::max(largestJump, std::fabs(stereo[i] - stereo[i - 2]));
    EXPECT_LT(largestJump, 0.01f);
}

TEST(MasterBus, StoppingOrRestartingASoundMidWaveStepsNoMoreThanTheSoundItself) {
    const auto tone = sineClip(440.0f, 0.8f, 2.0);
    const float ownStep = 0.8f * 2.0f * std::numbers::pi_v<float> * 440.0f / AudioClip::kSampleRate;
    for (bool restart : {false, true}) {
        AudioMixer mixer;
        const int voice = mixer.createVoice();
        mixer.play(voice, tone, {});
        std::vector<float> out = pull(mixer, 0.1013);  // stops somewhere near a crest
        restart ? mixer.play(voice, tone, {}) : mixer.stop(voice);
        const std::vector<float> after = pull(mixer, 0.05);
        out.insert(out.end(), after.begin(), after.end());
        EXPECT_LE(largestStep(out), ownStep * 1.05f) << (restart ? "restart" : "stop");
    }
}

}  // namespace
}  // namespace bl
