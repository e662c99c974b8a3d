// What a player hears on a phone: every effect at its kind's loudness through a phone speaker, no
// offset, nothing past full scale when effects play over the music, white noise that really hisses,
// and the next track sounding from the first moment of its cross-fade.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "AudioManagerFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Loudness.h"
#include "engine/audio/Synth.h"
#include "game/audio/SoundBank.h"
#include "game/audio/SoundLoudness.h"
#include "game/audio/SoundSynthesis.h"

namespace bl {
namespace {

constexpr double kLoudnessTolerance = 3.0;  // LU

std::vector<float> samplesOf(const AudioClip& clip) {
    std::vector<float> stereo(2 * static_cast<size_t>(clip.frames()));
    for (int64_t i = 0; i < clip.frames(); ++i) {
        stereo[2 * i] = clip.sample(i, 0);
        stereo[2 * i + 1] = clip.sample(i, clip.channels() > 1 ? 1 : 0);
    }
    return stereo;
}

TEST(WhatAPlayerHears, TheMeterReadsAFullScaleToneAsBroadcastMetersDo) {
    // A 1 kHz sine at full scale in one channel reads −3.01 LUFS; through a phone speaker it loses ~0.
    std::vector<float> stereo(2 * 44100, 0.0f);
    for (size_t i = 0; i < 44100; ++i)
        stereo[2 * i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * 1000.0 * i / 44100.0));
    EXPECT_NEAR(loudness::integrated(stereo, 44100), -3.01, 0.1);
    EXPECT_NEAR(loudness::phoneSpeaker(stereo, 44100), -3.01, 0.3);
    // A 60 Hz hum, which a phone cannot play, all but vanishes there.
    for (size_t i = 0; i < 44100; ++i)
        stereo[2 * i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * 60.0 * i / 44100.0));
    EXPECT_LT(loudness::phoneSpeaker(stereo, 44100), loudness::integrated(stereo, 44100) - 25.0);
}

TEST(WhatAPlayerHears, EveryEffectSitsAtItsKindsLoudnessThroughAPhoneSpeakerWithoutOffset) {
    SoundBank bank;
    for (const auto& effect : bank.effects()) {
        SCOPED_TRACE(std::string(effect.name));
        const auto clip = bank.clip(effect.name);
        ASSERT_NE(clip, nullptr);
        const std::vector<float> stereo = samplesOf(*clip);
        const double heard = loudness::phoneSpeaker(stereo, clip->sampleRate()) + 20.0 * std::log10(effect.volume);
        EXPECT_NEAR(heard, loudnessTarget(effect.kind).phoneLufs, kLoudnessTolerance);
        EXPECT_LT(std::fabs(loudness::offset(stereo)), 0.01);
    }
}

TEST(WhatAPlayerHears, NothingPassesFullScaleWhenEveryEffectPlaysOverEachTrack) {
    SoundBank bank;
    for (AudioList track : {AudioList::MainAmbience, AudioList::MainTheme, AudioList::EndSynthTheme}) {
        const auto music = bank.clip(track);
        const auto musicSettings = bank.settings(track);
        ASSERT_TRUE(musicSettings);
        AudioMixer mixer;
        const int musicVoice = mixer.createVoice();
        mixer.play(musicVoice, music,
                   {.volume = musicSettings->volume, .loop = true, .group = std::string(musicSettings->group)});
        std::vector<float> out(2 * 4096);
        for (int i = 0; i < 8; ++i) mixer.render(out.data(), 4096);  // into the music
        const int effectVoice = mixer.createVoice();
        float loudest = 0.0f;
        for (const auto& effect : bank.effects()) {
            const auto id = audioIdFromName(effect.name);
            const auto settings = id ? bank.settings(*id) : std::nullopt;
            mixer.play(effectVoice, bank.clip(effect.name),
                       {.volume = effect.volume, .group = settings ? std::string(settings->group) : "SFX"});
            const auto frames = static_cast<int>(std::min<int64_t>(bank.clip(effect.name)->frames(), 44100 * 3 / 2));
            for (int done = 0; done < frames; done += 4096) {
                mixer.render(out.data(), 4096);
                for (float s : out) loudest = std::max(loudest, std::fabs(s));
            }
        }
        EXPECT_LT(loudest, 1.0f) << audioName(track);
    }
}

TEST(WhatAPlayerHears, WhiteNoiseIsFlatToTenKilohertz) {
    const std::vector<Note> notes{
        {0.0, Tone{.wave = Waveform::Noise, .duration = 1.0f, .envelope = {0.0f, 0.0f, 1.0f, 0.0f}}}};
    const auto clip = synth::renderClip("noise", notes, {}, 0.8f);
    const std::vector<float> stereo = samplesOf(*clip);
    // Power at a few frequencies (Goertzel over 1024-sample windows), averaged over the clip.
    auto powerAt = [&](double frequency) {
        const size_t window = 1024;
        const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / 44100.0);
        double total = 0.0;
        int windows = 0;
        for (size_t start = 0; start + window <= stereo.size() / 2; start += window, ++windows) {
            double s1 = 0.0, s2 = 0.0;
            for (size_t i = 0; i < window; ++i) {
                const double s0 = stereo[2 * (start + i)] + coefficient * s1 - s2;
                s2 = s1, s1 = s0;
            }
            total += s1 * s1 + s2 * s2 - coefficient * s1 * s2;
        }
        return 10.0 * std::log10(total / windows);
    };
    const double reference = powerAt(1000.0);
    for (double frequency : {500.0, 2000.0, 4000.0, 6600.0, 8000.0, 10000.0})
        EXPECT_NEAR(powerAt(frequency), reference, 3.0) << frequency << " Hz";
}

class NextTrack : public AudioManagerTest {};

TEST_F(NextTrack, SoundsFromTheFirstMomentOfItsCrossFade) {
    start();
    // Music as the game renders it (streamed, warming up first), not the fixture's ready clips.
    engine.audio().setClipProvider([](std::string_view name) { return SoundBank::shared().clip(name); });
    for (AudioList id : {AudioList::MainAmbience, AudioList::MainTheme})
        source(id).setClip(SoundBank::shared().clip(audioName(id)));
    while (!source(AudioList::MainTheme).isPlaying() && engine.time() < 400.0) engine.step(1.0f / 30.0f);
    ASSERT_TRUE(source(AudioList::MainTheme).isPlaying());
    EXPECT_GE(source(AudioList::MainTheme).secondsReady(), 1.0) << "a second of the theme is ready as its fade begins";
}

}  // namespace
}  // namespace bl
