// The background music over a run of the game: silence for 4 s, the ambience fading in over 12 s, then
// the theme for 55 s after every 200 to 319 s of ambience, with 5-second cross-fades; the end theme
// stops the alternation.
#include <cmath>
#include <set>

#include "AudioManagerFixture.h"
#include "engine/tween/TweenSystem.h"

namespace bl {
namespace {

// Steps the engine's clock through the music schedule and checks which track plays, how loudly and
// from when. The play log tells when a clip started and the sources give the volumes during a
// fade, while currentMusic() moves on only when a fade has ended, so several tests look just
// before and just after that moment. Long stretches run in one-second steps, which keeps start
// times on whole seconds. The test of differing lengths builds its own engines, because each
// length depends on the engine's seed.
class MusicPlan : public AudioManagerTest {
protected:
    // Runs in whole seconds until the clip starts again; its start time, or -1 after `limit` seconds.
    double runUntilStarts(std::string_view clip, double limit) {
        // Comparing with the count so far finds the next start even of a clip that has played in
        // earlier rounds.
        const int before = plays(clip);
        for (double waited = 0.0; waited < limit; waited += 1.0) {
            engine.step(1.0f);
            if (plays(clip) > before) return engine.time();
        }
        return -1.0;
    }
};

TEST_F(MusicPlan, NothingPlaysForFourSecondsThenTheAmbienceFadesInOverTwelve) {
    start();
    run(3.9);
    EXPECT_FALSE(source(AudioList::MainAmbience).isPlaying());
    run(0.2);
    ASSERT_TRUE(source(AudioList::MainAmbience).isPlaying());
    EXPECT_TRUE(source(AudioList::MainAmbience).loop());
    run(6.0);  // half the first fade
    // The clock stands at 3.9 + 0.2 + 6 = 10.1 s, which is 6.1 s into the fade that began at 4 s.
    // That gives 6.1 / 12 * 0.8 = 0.407, and the tolerance covers the extra tenth.
    EXPECT_NEAR(source(AudioList::MainAmbience).volume(), 0.5f * 0.8f, 0.02f);
    EXPECT_EQ(manager->currentMusic(), nullptr);  // current only once the fade is over
    // Brings the clock to 16.2 s, just past the end of the fade at 4 + 12 = 16 s.
    run(6.1);
    EXPECT_EQ(currentMusic(), AudioList::MainAmbience);
    EXPECT_FLOAT_EQ(source(AudioList::MainAmbience).volume(), 0.8f);
}

TEST_F(MusicPlan, AmbienceAndThemeAlternateOverTheMinutes) {
    start();
    const double ambienceStart = runUntilStarts("MainAmbience", 10);
    ASSERT_DOUBLE_EQ(ambienceStart, 4.0);
    double from = ambienceStart;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const double themeStart = runUntilStarts("MainTheme", 400);
        ASSERT_GT(themeStart, 0.0);
        const double ambienceSeconds = themeStart - from;
        EXPECT_GE(ambienceSeconds, 200.0);
        EXPECT_LE(ambienceSeconds, 319.0);
        EXPECT_EQ(ambienceSeconds, std::floor(ambienceSeconds)) << "a whole number of seconds";

        run(2.0, 1.0f);  // two fifths of the cross-fade
        // Each track fades in proportion to its own full volume, 0.6 for the theme and 0.8 for the
        // ambience: after 2 of 5 s they stand at 0.24 and 0.48.
        EXPECT_NEAR(source(AudioList::MainTheme).volume(), 0.4f * 0.6f, 1e-4f);
        EXPECT_NEAR(source(AudioList::MainAmbience).volume(), 0.6f * 0.8f, 1e-4f);
        run(4.0, 1.0f);
        EXPECT_EQ(currentMusic(), AudioList::MainTheme);
        EXPECT_FALSE(source(AudioList::MainAmbience).isPlaying());

        // The result is an absolute engine time, so the 6 s already run since the theme began
        // count towards the 55. It is also the point from which the next round measures its
        // ambience.
        from = runUntilStarts("MainAmbience", 100);
        EXPECT_DOUBLE_EQ(from - themeStart, 55.0);
    }
}

TEST_F(MusicPlan, TheAmbienceLastsADifferentTimeEachRun) {
    std::set<double> lengths;
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        TestScreenPlatform otherScreen;
        Engine other(otherScreen, EngineOptions{"assets", seed});
        auto component = std::make_unique<AudioManager>();
        component->ListOfSounds = testSounds();
        other.scene().createNode("Audio")->addComponent(std::move(component));
        other.audio().setClipProvider([](std::string_view name) -> std::shared_ptr<const AudioClip> {
            return std::make_shared<AudioClip>(std::string(name), 1, std::vector<float>(441, 0.25f));
        });
        // The latest possible start of the theme is 4 + 319 = 323 s, so 340 steps are enough for
        // every seed. Stopping at the first theme leaves one length per engine.
        for (int second = 0; second < 340 && !other.audio().wasPlayed("MainTheme"); ++second) other.step(1.0f);
        double ambienceStart = 0.0;
        for (const PlayRecord& record : other.audio().playLog()) {
            // The ambience is logged before the theme, so its start is known when the theme's
            // record comes up.
            if (record.clip == "MainAmbience") ambienceStart = record.time;
            if (record.clip == "MainTheme") lengths.insert(record.time - ambienceStart);
        }
    }
    // More than two different lengths are enough, since lengths are whole seconds and two seeds
    // may draw the same one.
    EXPECT_GT(lengths.size(), 2u);
    for (double length : lengths) EXPECT_TRUE(length >= 200.0 && length <= 319.0) << length;
}

TEST_F(MusicPlan, PlayingTheCurrentTrackAgainOnlyRestartsItsSwitchDelay) {
    start();
    // Past the end of the first fade at 16 s, so the ambience is current and its switch timer is
    // already set.
    run(20.0);
    ASSERT_EQ(currentMusic(), AudioList::MainAmbience);
    const double position = source(AudioList::MainAmbience).time();
    const TweenId timer = manager->musicswitchId();
    const int tweens = engine.tweens().count();

    manager->PlayMusic(AudioList::MainAmbience);
    EXPECT_EQ(plays("MainAmbience"), 1) << "the track is not restarted";
    EXPECT_EQ(source(AudioList::MainAmbience).time(), position);
    EXPECT_NE(manager->musicswitchId(), timer);
    EXPECT_FALSE(engine.tweens().isRunning(timer));
    // The old timer is gone and a new one has taken its place, so the count stays equal; a fade
    // would have added to it.
    EXPECT_EQ(engine.tweens().count(), tweens) << "no fade, one switch timer";
}

TEST_F(MusicPlan, TheEndThemeCrossFadesInFiveSecondsAndStopsTheAlternation) {
    start();
    run(20.0);
    manager->PlayMusic(AudioList::MainTheme);
    run(5.5);
    ASSERT_EQ(currentMusic(), AudioList::MainTheme);

    manager->PlayMusic(AudioList::EndSynthTheme);
    // An id of 0 means that no switch is waiting.
    EXPECT_EQ(manager->musicswitchId(), 0u);
    run(4.9);
    EXPECT_EQ(currentMusic(), AudioList::MainTheme);
    run(0.2);
    EXPECT_EQ(currentMusic(), AudioList::EndSynthTheme);
    EXPECT_FALSE(source(AudioList::MainTheme).isPlaying());
    // Longer than the longest ambience and a theme together, 319 + 55 = 374 s, so an alternation
    // still running would have started the ambience a second time.
    run(600.0, 1.0f);
    EXPECT_EQ(plays("MainAmbience"), 1);
    EXPECT_EQ(currentMusic(), AudioList::EndSynthTheme);
}

TEST_F(MusicPlan, ACrossFadeStartedDuringAnotherRunsAlongsideIt) {
    start();
    run(20.0);
    manager->PlayMusic(AudioList::MainTheme);
    run(2.0);
    manager->PlayMusic(AudioList::EndSynthTheme);  // the first fade is not cancelled
    // The first fade began 5.1 s ago and is over; the second began 3.1 s ago and ends at 7 s,
    // which the next run passes by a tenth.
    run(3.1);
    EXPECT_EQ(currentMusic(), AudioList::MainTheme);
    EXPECT_FALSE(source(AudioList::MainAmbience).isPlaying());
    run(2.0);
    EXPECT_EQ(currentMusic(), AudioList::EndSynthTheme);
    EXPECT_FALSE(source(AudioList::MainTheme).isPlaying());
    EXPECT_FLOAT_EQ(source(AudioList::EndSynthTheme).volume(), 1.0f);
}

TEST_F(MusicPlan, ATrackWithoutAnEntryPlaysNothing) {
    // The list lacks MainAmbience, the track the schedule opens with, and the 30 s below go well
    // past the 4 s of silence.
    start({configured(AudioList::MainTheme, 1.0f, 1.0f, "Music")});
    run(30.0, 1.0f);
    EXPECT_TRUE(engine.audio().playLog().empty());
    EXPECT_EQ(manager->currentMusic(), nullptr);
    EXPECT_EQ(manager->musicswitchId(), 0u);
}

}  // namespace
}  // namespace bl
