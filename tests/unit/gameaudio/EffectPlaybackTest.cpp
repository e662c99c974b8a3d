// Effects by id or name: the configured volume times the caller's scale, a slightly different pitch for
// a quick repeat, scale 0 to stop, and silence for ids the sound list does not serve.
#include <cmath>

#include "AudioManagerFixture.h"
#include "engine/core/Log.h"

namespace bl {
namespace {

// Plays effects through the audio manager and compares what the mixer logged with the configured
// sounds. The play log tells what was started and with which values, while the sources tell what
// holds now, after a restart or a stop. Engine time stands still once start() has returned, so a
// sound counts as playing until a test stops it, and a second call at once is a quick repeat.
class EffectPlayback : public AudioManagerTest {};

TEST_F(EffectPlayback, AnEffectPlaysThroughItsGroupAtItsVolumeTimesTheScale) {
    start();
    manager->PlaySFX(AudioList::DoorBeep, 0.3f);
    const auto log = engine.audio().playLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].clip, "DoorBeep");
    EXPECT_EQ(log[0].group, "SFX");
    // The configured 0.5 times the caller's 0.3 gives 0.15.
    EXPECT_FLOAT_EQ(log[0].volume, 0.5f * 0.3f);
    EXPECT_FLOAT_EQ(log[0].pitch, 1.1f);
    EXPECT_FALSE(source(AudioList::DoorBeep).loop());
}

TEST_F(EffectPlayback, AQuickRepeatRestartsTheEffectWithASlightlyDifferentPitch) {
    start();
    manager->PlaySFX(AudioList::DoorBeep, 1.0f);
    float previous = 1.1f;
    bool changed = false;
    // One varied pitch might happen to land on the last one, so twenty repeats are made and a
    // single difference is enough.
    for (int repeat = 0; repeat < 20; ++repeat) {
        manager->PlaySFX(AudioList::DoorBeep, 1.0f);  // still playing: no device pulls the mix here
        const float pitch = source(AudioList::DoorBeep).pitch();
        // The variation stays within 0.2 of the configured 1.1, so between 0.9 and 1.3, with a
        // little room for float rounding.
        EXPECT_GE(pitch, 1.1f - 0.2f - 1e-5f);
        EXPECT_LE(pitch, 1.1f + 0.2f + 1e-5f);
        changed = changed || pitch != previous;
        previous = pitch;
    }
    EXPECT_TRUE(changed);
    EXPECT_EQ(engine.audio().playingCount(), 1) << "restarted, never layered";
}

TEST_F(EffectPlayback, AnEffectThatHasEndedPlaysAtItsOwnPitchAgain) {
    start();
    manager->PlaySFX(AudioList::DoorBeep, 1.0f);
    manager->PlaySFX(AudioList::DoorBeep, 1.0f);
    // Once the source is stopped the next call is no longer a quick repeat, so the pitch variation
    // must be gone.
    source(AudioList::DoorBeep).Stop();
    manager->PlaySFX(AudioList::DoorBeep, 1.0f);
    EXPECT_FLOAT_EQ(source(AudioList::DoorBeep).pitch(), 1.1f);
}

TEST_F(EffectPlayback, ScaleZeroStopsTheEffectAndRestoresItsOwnVolumeAndPitch) {
    start();
    manager->PlaySFX(AudioList::DoorBeep, 0.3f);
    // The repeat gives the pitch a chance to move away from 1.1, so the check below has something
    // to restore.
    manager->PlaySFX(AudioList::DoorBeep, 0.3f);
    manager->PlaySFX(AudioList::DoorBeep, 0.0f);
    AudioSource& door = source(AudioList::DoorBeep);
    EXPECT_FALSE(door.isPlaying());
    // Back at the configured 0.5, neither the scaled 0.15 nor 0.
    EXPECT_FLOAT_EQ(door.volume(), 0.5f);
    EXPECT_FLOAT_EQ(door.pitch(), 1.1f);
    // The call with scale 0 leaves no entry in the play log.
    EXPECT_EQ(plays("DoorBeep"), 2);
}

TEST_F(EffectPlayback, ByNameAtFullScale) {
    std::vector<Sound> sounds = testSounds();
    // The shared list has no entry for this id, so the test adds one.
    sounds.push_back(configured(AudioList::HoldingCard, 0.9f, 1.0f, "SFX"));
    start(sounds);
    manager->PlaySFX("ClickInMenu");
    manager->PlaySFX(audioName(AudioList::HoldingCard));  // the name with the Cyrillic letter
    const auto log = engine.audio().playLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].group, "UI");
    EXPECT_FLOAT_EQ(log[0].volume, 0.7f);
    EXPECT_EQ(log[1].clip, audioName(AudioList::HoldingCard));
}

TEST_F(EffectPlayback, IdsAndNamesWithoutAnEntryPlayNothingAndSayNothing) {
    start();
    LogCapture captured;
    // A real id, but the shared list does not configure it.
    manager->PlaySFX(AudioList::ErrorBeep, 1.0f);
    manager->PlaySFX("HoldingCard");  // spelt with a Latin C: no such id
    manager->PlaySFX("");
    manager->PlaySFX(nullptr, 1.0f);
    EXPECT_TRUE(engine.audio().playLog().empty());
    EXPECT_TRUE(captured.lines().empty());
}

TEST_F(EffectPlayback, TheFirstEntryOfAnIdWinsAndEachServedIdGetsOneSource) {
    std::vector<Sound> sounds = testSounds();
    // A second entry for DoorBeep whose volume, pitch and group all differ, so any value taken
    // from it would show below.
    sounds.push_back(configured(AudioList::DoorBeep, 0.1f, 2.0f, "UI"));
    start(sounds);
    EXPECT_EQ(manager->audioContainer()->name(), "AudioContainer");
    // Six entries but five different ids.
    EXPECT_EQ(manager->audioContainer()->getComponents<AudioSource>().size(), 5u);
    AudioSource& door = source(AudioList::DoorBeep);
    EXPECT_FLOAT_EQ(door.volume(), 0.5f);
    EXPECT_FLOAT_EQ(door.pitch(), 1.1f);
    EXPECT_EQ(door.outputGroup(), "SFX");
    // The duplicate is last in the list and is left without a source.
    EXPECT_EQ(manager->ListOfSounds.back().source.get(), nullptr);
}

}  // namespace
}  // namespace bl
