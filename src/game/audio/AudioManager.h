// AudioManager: plays every sound of the game by its id. Music and ambience cross-fade and alternate on
// a timer, effects play once with a little pitch variation, and the mixer's group levels follow the
// sound and music settings and duck the whole game while a menu is open.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/TweenValue.h"
#include "game/audio/AudioList.h"
#include "game/audio/Sound.h"
#include "game/core/GameEventData.h"
#include "game/core/SingletonBehaviour.h"

namespace bl {

class AudioMixer;
class FieldReader;
class Node;

class AudioManager : public Cloneable<AudioManager, SingletonBehaviour<AudioManager>> {
public:
    // The mixer's exposed levels, in dB (0 full, -80 silent).
    static constexpr const char* GAME_VOLUME = "GameVolume";
    static constexpr const char* MUSIC_VOLUME = "MusicVolume";
    static constexpr const char* SFX_VOLUME = "SFXVolume";
    static constexpr const char* AMBIENCE_VOLUME = "AmbienceVolume";
    static constexpr const char* UI_VOLUME = "UIVolume";

    std::string_view typeName() const override { return "AudioManager"; }
    // "ListOfSounds": [{"soundID": "DoorBeep", "clip": "DoorBeep", "volume": 1, "pitch": 1,
    //                   "mixerGroup": "SFX", "showInfo": false}, …]
    void readFields(FieldReader& reader);

    // An effect at volumeScale × its own volume; scale 0 stops it.
    void PlaySFX(AudioList soundEnum, float volumeScale);
    // By the id's name ("DoorBeep"), at scale 1; a name that is no id plays nothing.
    void PlaySFX(std::string_view soundName);
    void PlaySFX(Sound* sound, float volumeScale);
    // Makes soundEnum the background track, cross-fading from the current one.
    void PlayMusic(AudioList soundEnum);

    // Bus listeners: settings changes and game-state changes. Both return e unchanged.
    GameEventData audioStateChange(GameEventData e);
    GameEventData gameStateChange(GameEventData e);

    // The configured sounds, as the scene lists them; each served id's entry gets its source at creation.
    std::vector<Sound> ListOfSounds;
    // The entry serving an id's name, or nullptr when none does (or the name is no id).
    Sound* findSound(std::string_view soundName);
    const Sound* currentMusic() const;
    TweenId musicswitchId() const { return musicswitchId_; }
    Node* audioContainer() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void changeMusic(Sound* sound);
    // One slice of the work done ahead of need (see kPrepareInterval).
    void prepareAhead();
    void createSources();
    AudioMixer& mixer() const;

    Handle<Node> audioContainer_;
    // An id's name → index into ListOfSounds, or -1 when no entry serves it.
    std::map<std::string, int, std::less<>> orderedSoundList_;
    int currentMusic_ = -1;
    TweenId musicswitchId_ = 0;
    TweenId prepareId_ = 0;                   // when the next track's start begins to be rendered
    std::optional<AudioList> upcomingMusic_;  // the track whose start is being rendered ahead
    bool listening_ = false;
};

}  // namespace bl
