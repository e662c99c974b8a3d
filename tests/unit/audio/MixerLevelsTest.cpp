// The mixer's groups and exposed levels: decibels, muting a group, and the game level above the others.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/Decibels.h"
#include "engine/core/Log.h"

namespace bl {
namespace {

using audio_test::constantClip;
using audio_test::meanLevel;
using audio_test::pull;

TEST(Decibels, TurnIntoGainWithMinus80AndBelowSilent) {
    struct Case {
        float decibels, gain, tolerance;
    };
    // The two silent cases have zero tolerance because the plain formula, 10^(dB/20), would still
    // give 0.0001 at -80, so only an exact 0 passes. The others allow for rounded expectations: -6
    // dB is really 0.501 and +6 dB is 1.995.
    for (const Case& c :
         {Case{0.0f, 1.0f, 1e-6f}, Case{-6.0f, 0.5f, 0.002f}, Case{-10.0f, 0.316f, 0.001f}, Case{-20.0f, 0.1f, 1e-5f},
          Case{6.0f, 2.0f, 0.01f}, Case{-80.0f, 0.0f, 0.0f}, Case{-120.0f, 0.0f, 0.0f}})
        EXPECT_NEAR(decibelsToGain(c.decibels), c.gain, c.tolerance) << c.decibels << " dB";
}

class MixerLevels : public ::testing::Test {
protected:
    // A voice in the group, playing a steady clip of level 0.2.
    void playIn(const std::string& group) {
        // A new voice per call, so two calls are heard together instead of the second restarting
        // the first.
        int voice = mixer.createVoice();
        mixer.play(voice, constantClip("steady", 2.0, 0.2f), {.loop = true, .group = group});
    }
    // Reading the level renders 0.05 s and moves the mixer on, which is why a test can call it
    // once just to let a change ramp in.
    float level() { return meanLevel(pull(mixer, 0.05), 0); }
    AudioMixer mixer;
};

TEST_F(MixerLevels, ExposeTheFiveParametersAtFullLevel) {
    for (const char* name : {"GameVolume", "MusicVolume", "SFXVolume", "AmbienceVolume", "UIVolume"}) {
        // Starts off the expected value, so a getFloat that returned true without writing would
        // still fail.
        float decibels = -1.0f;
        EXPECT_TRUE(mixer.getFloat(name, decibels)) << name;
        EXPECT_EQ(decibels, 0.0f) << name;
    }
}

TEST_F(MixerLevels, ReadBackWhatWasSet) {
    EXPECT_TRUE(mixer.setFloat("MusicVolume", -12.5f));
    float decibels = 0.0f;
    mixer.getFloat("MusicVolume", decibels);
    EXPECT_EQ(decibels, -12.5f);
}

TEST_F(MixerLevels, AnUnknownParameterIsReportedAndChangesNothing) {
    LogCapture log;
    EXPECT_FALSE(mixer.setFloat("MasterVolume", -80.0f));
    EXPECT_TRUE(log.contains("Mixer has no exposed parameter MasterVolume"));
    float decibels = 1.0f;
    EXPECT_FALSE(mixer.getFloat("MasterVolume", decibels));
}

TEST_F(MixerLevels, MutingOneGroupSilencesOnlyItsSounds) {
    playIn("SFX");
    playIn("Music");
    const float both = level();
    mixer.setFloat("SFXVolume", -80.0f);
    level();  // the change ramps in over one block
    // Both groups play the same clip, so silencing one leaves exactly half.
    EXPECT_NEAR(level(), both / 2, 1e-4f);
    EXPECT_EQ(mixer.groupGain("SFX"), 0.0f);
    EXPECT_EQ(mixer.groupGain("Music"), 1.0f);
}

TEST_F(MixerLevels, TheGameLevelScalesEveryGroupBelowIt) {
    for (const char* group : {"Music", "SFX", "Ambience", "UI"}) playIn(group);
    const float full = level();
    mixer.setFloat("GameVolume", -6.0f);
    level();  // the change ramps in over one block
    // Compared with the level measured before the change, so the test does not depend on what the
    // four voices add up to.
    EXPECT_NEAR(level(), full * decibelsToGain(-6.0f), 1e-3f);
    mixer.setFloat("GameVolume", -80.0f);
    level();
    EXPECT_EQ(level(), 0.0f);
}

TEST_F(MixerLevels, GroupLevelsMultiplyDownTheTree) {
    mixer.setFloat("GameVolume", -10.0f);
    mixer.setFloat("UIVolume", -6.0f);
    // Gains multiply where decibels add: -10 and -6 make -16, or 0.316 * 0.501 = 0.158. Music
    // keeps its own 0 dB and gets only the game level's -10.
    EXPECT_NEAR(mixer.groupGain("UI"), decibelsToGain(-16.0f), 1e-5f);
    EXPECT_NEAR(mixer.groupGain("Music"), decibelsToGain(-10.0f), 1e-5f);
}

TEST_F(MixerLevels, ASoundForAnUnknownGroupPlaysThroughTheTopGroupWithOneWarning) {
    LogCapture log;
    playIn("Voices");
    playIn("Voices");
    EXPECT_EQ(log.count("Mixer has no group Voices; the sound plays through Game"), 1);
    // The fallback still sounds: two voices of 0.2 each.
    EXPECT_NEAR(level(), 0.4f, 1e-4f);
}

}  // namespace
}  // namespace bl
