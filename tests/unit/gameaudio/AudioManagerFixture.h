// A running engine with a game model (sound and music on, play started) and an audio manager made from a
// small sound list, its clips short constant tones so no test waits for the synthesiser.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "support/FreshGame.h"
#include "support/MemoryRecordStore.h"
#include "support/TestScreenPlatform.h"

namespace bl {

// Builds the sound list and the running engine that the audio tests share. makeManager() puts an
// audio manager with that list on a scene node, sets the room state and installs the clip
// provider; start() does the same and then steps one frame. After that a test calls the manager
// directly and reads the outcome from its sources, the mixer's parameters or the play log.
inline Sound configured(AudioList id, float volume, float pitch, std::string group) {
    Sound sound;
    sound.soundID = id;
    sound.clip = std::string(audioName(id));
    sound.volume = volume;
    sound.pitch = pitch;
    sound.mixerGroup = std::move(group);
    return sound;
}

// Three tracks and two effects; every other id has no entry.
inline std::vector<Sound> testSounds() {
    return {configured(AudioList::MainAmbience, 0.8f, 1.0f, "Music"),
            configured(AudioList::MainTheme, 0.6f, 1.0f, "Music"),
            configured(AudioList::EndSynthTheme, 1.0f, 1.0f, "Music"),
            configured(AudioList::DoorBeep, 0.5f, 1.1f, "SFX"), configured(AudioList::ClickInMenu, 0.7f, 1.0f, "UI")};
}

class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() {
        GameModel& model = freshGameInMemory();
        model.SetIsFirstStart(false);
    }
    // This body runs before the members are destroyed, so the bus and state stack are cleared
    // while the engine still exists.
    ~AudioManagerTest() override {
        GameEvent::clearForTesting();
        GameState::clearForTesting();
    }

    // Created as the scene creates it; started by the first frame (see start()).
    AudioManager& makeManager(std::vector<Sound> sounds = testSounds()) {
        auto component = std::make_unique<AudioManager>();
        component->ListOfSounds = std::move(sounds);
        Node* node = engine.scene().createNode("Audio");
        // The node takes over the component; the fixture keeps a plain pointer, good only as long
        // as the scene holds it.
        manager = static_cast<AudioManager*>(node->addComponent(std::move(component)));
        GameState::SetCurrentState(GameStates::RoomState);
        // Installed before the first frame, and it answers any name with the same short tone.
        engine.audio().setClipProvider([](std::string_view name) -> std::shared_ptr<const AudioClip> {
            return std::make_shared<AudioClip>(std::string(name), 1, std::vector<float>(4410, 0.25f));
        });
        return *manager;
    }
    AudioManager& start(std::vector<Sound> sounds = testSounds()) {
        makeManager(std::move(sounds));
        // A step of zero length starts the manager without moving game time on.
        engine.step(0.0f);
        return *manager;
    }

    void run(double seconds, float step = 0.1f) {
        // The small margin keeps rounding in the sum from adding a frame. Steps are whole:
        // run(0.25) makes three of 0.1 and so passes about 0.3 s.
        for (double t = 0.0; t < seconds - 1e-6; t += step) engine.step(step);
    }
    float level(const char* parameter) {
        // A value to recognise: 123 coming back means the mixer wrote nothing for that parameter.
        float decibels = 123.0f;
        engine.audio().getFloat(parameter, decibels);
        return decibels;
    }
    // Needs a started manager and an id with an entry in the list, as neither pointer is checked.
    AudioSource& source(AudioList id) { return *manager->findSound(audioName(id))->source; }
    AudioList currentMusic() const {
        const Sound* current = manager->currentMusic();
        // With no current music the answer is the enum's zero value, not a null.
        return current ? current->soundID : AudioList{};
    }
    int plays(std::string_view clip) {
        int count = 0;
        for (const PlayRecord& record : engine.audio().playLog()) count += record.clip == clip;
        return count;
    }

    TestScreenPlatform screen;
    // Holds on to the screen platform, so it must be declared after it.
    Engine engine{screen};
    AudioManager* manager = nullptr;
};

}  // namespace bl
