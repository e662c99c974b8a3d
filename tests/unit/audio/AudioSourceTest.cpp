// Audio sources in the scene: playing through the engine's mixer, restarting, stopping when disabled or
// destroyed, clips named in assets, and sounds placed in space relative to the camera.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace bl {
namespace {

using audio_test::constantClip;
using audio_test::held;
using audio_test::meanLevel;
using audio_test::pull;

// Runs AudioSource components inside a headless engine and checks what the mixer makes of them.
// The fixture's addSource puts a source on a new node, gives it the shared clip and routes it to
// SFX; a test then calls Play and pulls audio, which is what moves the mixer on. The clip holds
// one value, so a channel's mean level reads directly as the gain times held(0.5). After a change
// to a playing sound, tests pull and drop 0.02 seconds first, so that the ramp or fade is over
// before they measure.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSource* addSource(const std::string& nodeName, glm::vec3 position = {}) {
        Node* node = engine.scene().createNode(nodeName);
        node->setPosition(position);
        auto* source = node->addComponent<AudioSource>();
        source->setClip(clip);
        source->setOutputGroup("SFX");
        return source;
    }
    AudioMixer& mixer() { return engine.audio(); }

    // Declared before the engine, which is constructed from it: members are built in this order
    // and destroyed in reverse.
    audio_test::SilentPlatform platform;
    Engine engine{platform};
    std::shared_ptr<AudioClip> clip = constantClip("Hum", 1.0);
};

TEST_F(AudioSourceTest, PlaysItsClipThroughItsGroupAndIsLogged) {
    AudioSource* source = addSource("Speaker");
    source->setVolume(0.5f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(meanLevel(pull(mixer(), 0.05), 0), 0.5f * held(0.5f), 1e-5f);
    ASSERT_EQ(mixer().playLog().size(), 1u);
    EXPECT_EQ(mixer().playLog()[0].clip, "Hum");
    EXPECT_EQ(mixer().playLog()[0].group, "SFX");
}

TEST_F(AudioSourceTest, PlayingAgainRestartsTheOneSound) {
    AudioSource* source = addSource("Speaker");
    source->Play();
    // Half of the one-second clip, so the source is well past its start and a time of 0.0 after
    // the second Play can only come from a restart.
    pull(mixer(), 0.5);
    source->Play();
    EXPECT_EQ(mixer().playingCount(), 1);
    EXPECT_EQ(source->time(), 0.0);
    pull(mixer(), 0.02);  // the first sound's last few milliseconds fade out, not cut off
    EXPECT_NEAR(meanLevel(pull(mixer(), 0.05), 0), held(0.5f), 1e-5f);
}

TEST_F(AudioSourceTest, VolumeChangesReachAPlayingSound) {
    AudioSource* source = addSource("Speaker");
    source->setLoop(true);
    source->Play();
    pull(mixer(), 0.05);
    source->setVolume(0.2f);
    pull(mixer(), 0.02);  // ramps over one block
    EXPECT_NEAR(meanLevel(pull(mixer(), 0.05), 0), 0.2f * held(0.5f), 1e-5f);
}

TEST_F(AudioSourceTest, StopsWhenStoppedDisabledOrDestroyed) {
    AudioSource* stopped = addSource("Stopped");
    AudioSource* disabled = addSource("Disabled");
    AudioSource* destroyed = addSource("Destroyed");
    for (AudioSource* s : {stopped, disabled, destroyed}) {
        s->setLoop(true);
        s->Play();
    }
    // Nothing is pulled between Play and these calls, so no fading tail is expected and the level
    // below is compared with exactly zero.
    stopped->Stop();
    disabled->node()->setActive(false);
    engine.scene().destroy(destroyed->node());
    engine.scene().flushDestroyed();
    EXPECT_EQ(mixer().playingCount(), 0);
    EXPECT_EQ(meanLevel(pull(mixer(), 0.05), 0), 0.0f);
}

TEST_F(AudioSourceTest, AnInactiveSourceDoesNotPlay) {
    AudioSource* source = addSource("Speaker");
    source->node()->setActive(false);
    LogCapture log;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.contains("AudioSource on Speaker: cannot play while inactive"));
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheNodeFirstWakes) {
    Node* node = engine.scene().createNode("Jet");
    // Made inactive before the source is added, so that the clip and the flag are both set by the
    // time the node first wakes.
    node->setActive(false);
    auto* source = node->addComponent<AudioSource>();
    source->setClip(clip);
    source->setPlayOnAwake(true);
    EXPECT_FALSE(source->isPlaying());
    node->setActive(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, AClipNamedInAnAssetIsFoundThroughTheMixer) {
    // The provider answers a name it does not know with null, which is what the Radio source below
    // runs into.
    mixer().setClipProvider([this](std::string_view name) { return name == "Hum" ? clip : nullptr; });
    AudioSource* source = addSource("Speaker");
    source->setClipName("Hum");
    source->Play();
    EXPECT_TRUE(source->isPlaying());

    LogCapture log;
    AudioSource* unknown = addSource("Radio");
    // addSource has already set a clip directly, so the name has to take its place for playing to
    // fail.
    unknown->setClipName("Static");
    unknown->Play();
    // Played a second time to show that the missing clip is logged once, not on each attempt.
    unknown->Play();
    EXPECT_FALSE(unknown->isPlaying());
    EXPECT_EQ(log.count("AudioSource on Radio: no clip named Static"), 1);
}

TEST_F(AudioSourceTest, ACopyHasTheSettingsButNotThePlayback) {
    AudioSource* source = addSource("Speaker");
    source->setVolume(0.3f);
    source->setLoop(true);
    source->Play();
    Node* copy = engine.scene().instantiate(*source->node());
    auto* copied = copy->getComponent<AudioSource>();
    EXPECT_FLOAT_EQ(copied->volume(), 0.3f);
    EXPECT_TRUE(copied->loop());
    // Compares pointers: the copy shares the clip object and does not duplicate its samples.
    EXPECT_EQ(copied->clip(), clip);
    EXPECT_FALSE(copied->isPlaying());
    EXPECT_TRUE(source->isPlaying());
}

TEST(SpatialPlacement, FadesLinearlyBetweenTheDistancesAndPansBySide) {
    struct Case {
        glm::vec3 offset;
        float blend, gain, pan;
    };
    for (const Case& c : {
             Case{{0, 0, 3}, 1.0f, 1.0f, 0.0f},      // inside the near distance
             Case{{0, 0, 17.5f}, 1.0f, 0.5f, 0.0f},  // half way from 5 to 30
             Case{{25, 0, 0}, 1.0f, 0.2f, 1.0f},     // a room 25 units to the right
             Case{{-40, 0, 0}, 1.0f, 0.0f, -1.0f},   // beyond the far distance
             Case{{25, 0, 0}, 0.5f, 0.6f, 0.5f},     // half placed
             Case{{25, 0, 0}, 0.0f, 1.0f, 0.0f},     // flat: distance does not matter
         }) {
        // With near 5 and far 30, a fully placed sound at 17.5 has gain (30 - 17.5) / 25 = 0.5,
        // and at 25 it has 0.2. Blend mixes that with the flat values: at 0.5 the gain is halfway
        // between 1 and 0.2, which is 0.6, and the pan is half of 1.
        SpatialPlacement placement = placeSound(c.offset, c.blend, 5.0f, 30.0f);
        EXPECT_NEAR(placement.gain, c.gain, 1e-5f) << c.offset.x << "," << c.offset.z << " blend " << c.blend;
        EXPECT_NEAR(placement.pan, c.pan, 1e-5f) << c.offset.x << "," << c.offset.z << " blend " << c.blend;
    }
}

TEST_F(AudioSourceTest, ARoomMoving25UnitsAwayFromTheCameraIsMuchQuieter) {
    engine.scene().createNode("MainCamera")->addComponent<Camera>();
    AudioSource* source = addSource("LeavingRoom", {0, 0, 10});
    source->setLoop(true);
    source->setSpatialBlend(1.0f);
    source->Play();
    const float atRest = meanLevel(pull(mixer(), 0.05), 0);

    // The distance from the origin grows from 10 to about 26.9, and the offset is now mostly
    // sideways, so both the gain and the pan change.
    source->node()->setPosition({25, 0, 10});
    engine.step(1.0f / 60);  // the source follows its node each frame
    pull(mixer(), 0.02);
    auto away = pull(mixer(), 0.05);
    EXPECT_LT(meanLevel(away, 1), atRest * 0.5f);
    EXPECT_LT(meanLevel(away, 0), meanLevel(away, 1) * 0.5f);  // heard on the right

    source->setSpatialBlend(0.0f);  // arrived: flat again
    pull(mixer(), 0.02);
    // The node is still at its far position, so only the blend of 0 can bring back the full level.
    EXPECT_NEAR(meanLevel(pull(mixer(), 0.05), 0), held(0.5f), 1e-5f);
}

}  // namespace
}  // namespace bl
