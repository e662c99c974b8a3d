// The scene's sound list (assets/Scene/Audio.json): every sound id has one entry, with a clip the game
// makes, routed to the group the sound belongs in; and the real list plays every id through the mixer.
#include <set>
#include <string>

#include "AudioManagerFixture.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "game/GameModules.h"
#include "game/audio/SoundBank.h"

namespace bl {
namespace {

// Loads the scene's real sound list and holds it against the sound ids, the sound bank's clips and
// the mixer's groups. Two tests read the component inside the loaded asset; the last one puts a
// copy into the running scene and plays every id through it. The split between music and other ids
// decides both the group expected of an entry and the call that plays it.
bool isMusic(AudioList id) {
    return id == AudioList::MainAmbience || id == AudioList::MainTheme || id == AudioList::EndSynthTheme;
}

class SceneSoundList : public AudioManagerTest {
protected:
    // Runs before any test body, so the game's components are registered by the time
    // sceneManager() loads the asset.
    SceneSoundList() { registerGameComponents(); }
    const AudioManager* sceneManager() {
        // Kept in a member because the returned pointer points into this node; as a local, it
        // could leave the caller with a dangling pointer.
        sceneAudio = assets.load("Scene/Audio");
        return sceneAudio ? sceneAudio->getComponent<AudioManager>() : nullptr;
    }
    AssetStore assets{BL_ASSETS_DIR};
    std::shared_ptr<const Node> sceneAudio;
};

TEST_F(SceneSoundList, ServesEveryIdOnceWithAClipTheGameMakes) {
    const AudioManager* audio = sceneManager();
    ASSERT_NE(audio, nullptr);
    std::set<AudioList> served;
    const auto clips = SoundBank::shared().names();
    for (const Sound& sound : audio->ListOfSounds) {
        SCOPED_TRACE(std::string(audioName(sound.soundID)));
        EXPECT_TRUE(served.insert(sound.soundID).second) << "listed twice";
        EXPECT_NE(std::find(clips.begin(), clips.end(), sound.clip), clips.end()) << "no clip " << sound.clip;
        EXPECT_GT(sound.volume, 0.0f);
        EXPECT_GT(sound.pitch, 0.0f);
    }
    // The loop above catches ids listed twice and this one catches ids left out, so together they
    // demand exactly one entry for each id.
    for (AudioList id : allAudioIds()) EXPECT_TRUE(served.count(id)) << audioName(id) << " has no entry";
}

TEST_F(SceneSoundList, RoutesEachIdToItsGroup) {
    const AudioManager* audio = sceneManager();
    ASSERT_NE(audio, nullptr);
    for (const Sound& sound : audio->ListOfSounds) {
        SCOPED_TRACE(std::string(audioName(sound.soundID)));
        EXPECT_TRUE(engine.audio().hasGroup(sound.mixerGroup)) << sound.mixerGroup;
        EXPECT_NE(sound.mixerGroup, "Game") << "every sound follows one of the settings";
        // Background tracks follow the music setting; nothing else does.
        EXPECT_EQ(sound.mixerGroup == "Music", isMusic(sound.soundID));
        // The group is given both in the scene list and in the sound bank, so a change to one has
        // to be made in the other.
        EXPECT_EQ(sound.mixerGroup, SoundBank::shared().settings(sound.soundID)->group)
            << "the sound bank routes it elsewhere";
    }
}

TEST_F(SceneSoundList, TheSceneListPlaysEverySoundThroughTheMixer) {
    const AudioManager* audio = sceneManager();
    ASSERT_NE(audio, nullptr);
    Node* copy = engine.scene().instantiate(*sceneAudio);
    manager = copy->getComponent<AudioManager>();
    // A step of zero seconds updates the new copy without moving the clock.
    engine.step(0.0f);
    // Created after the setup, so that it collects only what playing the sounds logs.
    LogCapture captured;
    for (AudioList id : allAudioIds()) {
        if (isMusic(id))
            manager->PlayMusic(id);
        else
            manager->PlaySFX(id, 1.0f);
        EXPECT_TRUE(engine.audio().wasPlayed(audioName(id))) << audioName(id);
    }
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(captured.lines().empty()) << captured.lines().front().text;
}

}  // namespace
}  // namespace bl
