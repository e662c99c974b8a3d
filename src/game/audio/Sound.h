// One configured sound of the scene's sound list: which id it serves, its clip, its own volume and pitch,
// the mixer group it plays through, and the audio source the audio manager made for it.
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/audio/AudioList.h"

namespace bl {

struct Sound {
    AudioList soundID = AudioList::ClickInMenu;
    std::string clip;  // a clip name the mixer's clip provider knows ("DoorBeep")
    float volume = 1.0f;
    float pitch = 1.0f;
    Handle<AudioSource> source;  // on the manager's "AudioContainer", from start-up on
    std::string mixerGroup;      // "Music", "SFX", "Ambience" or "UI"
    bool showInfo = false;       // an editing aid; the game never reads it
};

}  // namespace bl
