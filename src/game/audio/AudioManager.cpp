// The audio manager: sources for the configured sounds, effect playback, the background-music plan and
// the mixer levels that follow the settings and the game state.
#include "game/audio/AudioManager.h"

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Decibels.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenSystem.h"
#include "game/audio/SoundBank.h"
#include "game/audio/SoundList.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"

namespace bl {
namespace {

// Mixer levels are in decibels: 0 leaves a group unchanged, and -10 brings it to about 0.32 of its
// amplitude.
constexpr float kFullLevel = 0.0f;
constexpr float kDuckedLevel = -10.0f;
constexpr float kDuckSeconds = 0.5f;
// The level tests that keep a second state change from restarting a fade.
constexpr float kDuckedAbove = -9.0f;
constexpr float kRestoredBelow = -1.0f;

constexpr float kPitchVariation = 0.2f;

constexpr float kFirstMusicDelay = 4.0f;
constexpr float kFirstFadeSeconds = 12.0f;
constexpr float kCrossFadeSeconds = 5.0f;
constexpr float kMainThemeSeconds = 55.0f;
// Whole seconds, both ends included: PlayMusic passes the maximum plus one as the upper bound so
// that 319 can come up too.
constexpr int kAmbienceMinSeconds = 200;
constexpr int kAmbienceMaxSeconds = 319;
// Work done ahead of need, a slice at a time between frames: the next track's start (so it sounds from
// the first moment of its cross-fade) and every effect not rendered yet (so no first use waits).
constexpr float kPrepareInterval = 1.0f / 30.0f;
// Thirty full slices a second make 122,880 frames. At 48 kHz, for example, a 2 s start is 96,000
// frames, or 24 slices in 0.8 s, well within the 8 s allowed before a switch.
constexpr int64_t kPrepareSliceFrames = 4096;
constexpr double kTrackReadySeconds = 2.0;
constexpr float kPrepareTrackAhead = 8.0f;  // s before a switch

float levelFor(bool settingOn, bool firstStart) { return settingOn && !firstStart ? kFullLevel : kSilentDecibels; }

}  // namespace

// Without the key the current list stays as it is. A text that can't be parsed is reported through
// the reader with the parser's own message.
void AudioManager::readFields(FieldReader& reader) {
    if (!reader.has("ListOfSounds")) return;
    std::string text;
    reader.readRaw("ListOfSounds", text);
    std::string problem;
    if (!readSoundList(text, ListOfSounds, problem)) reader.fail(problem);
}

AudioMixer& AudioManager::mixer() const { return Engine::current().audio(); }

void AudioManager::Awake() {
    // An instance that isn't accepted as the singleton stops here, with no listeners and no
    // sources.
    if (!registerSingleton()) return;
    GameEvent::AddEventListener(GameEvent::ON_AUDIO_CHANGE,
                                GameEventDispatcher::bind<&AudioManager::audioStateChange>(this));
    GameEvent::AddEventListener(GameEvent::ON_CHANGE_GAME_STATE,
                                GameEventDispatcher::bind<&AudioManager::gameStateChange>(this));
    // Tells OnDestroy that there are listeners to take off again.
    listening_ = true;
    // Clips named in the sound list (and in room assets) are the game's synthesised sounds.
    SoundBank::shared().provideTo(mixer());
    createSources();
}

void AudioManager::createSources() {
    // A container that already exists under this node is reused, so a second one isn't added
    // beside it.
    Node* container = node()->findChild("AudioContainer");
    audioContainer_ = container ? container : node()->createChild("AudioContainer");
    orderedSoundList_.clear();
    currentMusic_ = -1;
    musicswitchId_ = 0;
    for (Sound& sound : ListOfSounds) sound.source = nullptr;  // a copy's entries point at the original's

    // Walking the ids instead of ListOfSounds adds the sources in numeric order, whatever order
    // the asset lists them in. If two entries share an id, the first gets the source. An id with
    // no entry is stored with index -1, which findSound treats as absent. These indices, like
    // currentMusic_, point into ListOfSounds, so the list must not be reordered or shortened
    // afterwards.
    for (AudioList id : allAudioIds()) {
        int index = -1;
        for (size_t i = 0; i < ListOfSounds.size() && index < 0; ++i)
            if (ListOfSounds[i].soundID == id) index = static_cast<int>(i);
        if (index >= 0) {
            Sound& sound = ListOfSounds[index];
            auto* source = audioContainer_->addComponent<AudioSource>();
            source->setOutputGroup(sound.mixerGroup);
            source->setClipName(sound.clip);  // rendered when first played
            source->setPitch(sound.pitch);
            source->setVolume(sound.volume);
            sound.source = source;
        }
        orderedSoundList_.emplace(std::string(audioName(id)), index);
    }
}

void AudioManager::Start() {
    gameStateChange({});
    audioStateChange({});
    GameModel& model = GameModel::Instance();
    // Replaces the levels audioStateChange has just set, this time from the settings alone: its
    // first-start silence doesn't carry past this point for these three groups.
    mixer().setFloat(MUSIC_VOLUME, model.MusicState() ? kFullLevel : kSilentDecibels);
    mixer().setFloat(AMBIENCE_VOLUME, model.SoundState() ? kFullLevel : kSilentDecibels);
    mixer().setFloat(SFX_VOLUME, model.SoundState() ? kFullLevel : kSilentDecibels);
    // The callbacks hold a handle rather than this, because the timers belong to the container
    // node and may fire after the component is gone.
    Handle<AudioManager> self(this);
    Engine::current().tweens().delayedCall(
        kFirstMusicDelay,
        [self] {
            if (self) self->PlayMusic(AudioList::MainAmbience);
        },
        audioContainer());
    // Named at once, so the ticks of prepareAhead can use the 4 s before the first PlayMusic to
    // render the start of the track.
    upcomingMusic_ = AudioList::MainAmbience;
    Engine::current().tweens().repeatingCall(
        kPrepareInterval,
        [self] {
            if (self) self->prepareAhead();
        },
        audioContainer());
}

// Runs on every tick of the repeating call set up in Start. Music goes first: effects get a turn
// only while no track is waiting. The waiting track is cleared once prepareStart reports it ready,
// or straight away if it has no source, since it would otherwise hold the effects back for good.
void AudioManager::prepareAhead() {
    if (upcomingMusic_) {
        const Sound* sound = findSound(audioName(*upcomingMusic_));
        AudioSource* source = sound ? sound->source.get() : nullptr;
        if (!source || source->prepareStart(kTrackReadySeconds, kPrepareSliceFrames)) upcomingMusic_.reset();
        return;
    }
    if (Engine::current().platform().hasPlayer()) SoundBank::shared().prepareNextEffect();
}

void AudioManager::OnDestroy() {
    // Leaves early for an instance that never signed up in Awake. The bindings below must name the
    // same methods as there to match the listeners added.
    if (!listening_) return;
    GameEvent::RemoveEventListener(GameEvent::ON_AUDIO_CHANGE,
                                   GameEventDispatcher::bind<&AudioManager::audioStateChange>(this));
    GameEvent::RemoveEventListener(GameEvent::ON_CHANGE_GAME_STATE,
                                   GameEventDispatcher::bind<&AudioManager::gameStateChange>(this));
    listening_ = false;
}

Sound* AudioManager::findSound(std::string_view soundName) {
    const auto found = orderedSoundList_.find(soundName);
    // An unknown name and a known sound that isn't configured both give null. The pointer leads
    // into ListOfSounds, which changeMusic relies on to work out an index.
    if (found == orderedSoundList_.end() || found->second < 0) return nullptr;
    return &ListOfSounds[found->second];
}

Node* AudioManager::audioContainer() const { return audioContainer_.get(); }

const Sound* AudioManager::currentMusic() const { return currentMusic_ >= 0 ? &ListOfSounds[currentMusic_] : nullptr; }

// --- effects

void AudioManager::PlaySFX(AudioList soundEnum, float volumeScale) {
    PlaySFX(findSound(audioName(soundEnum)), volumeScale);
}

void AudioManager::PlaySFX(std::string_view soundName) { PlaySFX(findSound(soundName), 1.0f); }

void AudioManager::PlaySFX(Sound* sound, float volumeScale) {
    // Ids without a name, sounds left out of the list and entries without a source all end here
    // silently.
    if (!sound || !sound->source) return;
    AudioSource& source = *sound->source;
    // A scale of exactly 0 is a stop command: the source returns to its configured volume and
    // pitch and falls silent.
    if (volumeScale == 0.0f) {
        source.setVolume(sound->volume);
        source.setPitch(sound->pitch);
        source.Stop();
        return;
    }
    // Worked out from the configured volume each time, so scales don't pile up: with volume 0.8, a
    // call at 0.5 gives 0.4 and the next at 1 gives 0.8 again.
    source.setVolume(sound->volume * volumeScale);
    float pitch = sound->pitch;
    // A quick repeat sounds less mechanical with a slightly different pitch.
    if (source.isPlaying()) pitch += Engine::current().visualRandom().range(-kPitchVariation, kPitchVariation);
    source.setPitch(pitch);
    source.Play();
}

// --- background music

void AudioManager::PlayMusic(AudioList soundEnum) {
    Sound* sound = findSound(audioName(soundEnum));
    if (!sound) return;
    // The timers below are renewed even when changeMusic finds the track already playing, so
    // asking for the current track starts its time over.
    changeMusic(sound);

    TweenSystem& tweens = Engine::current().tweens();
    // At most one switch may be pending, or an older timer would cut into the plan made by this
    // call. An id of 0 stands for no timer.
    if (musicswitchId_ != 0) tweens.kill(musicswitchId_);
    musicswitchId_ = 0;
    Handle<AudioManager> self(this);
    auto switchTo = [self](AudioList next) {
        return [self, next] {
            if (self) self->PlayMusic(next);
        };
    };
    if (prepareId_ != 0) tweens.kill(prepareId_);
    prepareId_ = 0;
    // Sets the upcoming track 8 s before its switch: for the main theme at 55 - 8 = 47 s. The max
    // turns a wait shorter than 8 s into an immediate start.
    auto prepareBefore = [this, &tweens, self](AudioList next, float seconds) {
        prepareId_ = tweens.delayedCall(
            std::max(0.0f, seconds - kPrepareTrackAhead),
            [self, next] {
                if (self) self->upcomingMusic_ = next;
            },
            audioContainer());
    };
    // The theme and the ambience hand over to each other without end. Another track sets no timer
    // and keeps looping until the next PlayMusic.
    if (soundEnum == AudioList::MainTheme) {
        musicswitchId_ = tweens.delayedCall(kMainThemeSeconds, switchTo(AudioList::MainAmbience), audioContainer());
        prepareBefore(AudioList::MainAmbience, kMainThemeSeconds);
    } else if (soundEnum == AudioList::MainAmbience) {
        const int seconds = Engine::current().logicRandom().range(kAmbienceMinSeconds, kAmbienceMaxSeconds + 1);
        musicswitchId_ =
            tweens.delayedCall(static_cast<float>(seconds), switchTo(AudioList::MainTheme), audioContainer());
        prepareBefore(AudioList::MainTheme, static_cast<float>(seconds));
    }
}

void AudioManager::changeMusic(Sound* sound) {
    const Sound* current = currentMusic();
    if (current && current->soundID == sound->soundID) return;
    if (!sound->source) return;
    // Starts silent and looping; the fade below brings the volume up.
    sound->source->setVolume(0.0f);
    sound->source->setLoop(true);
    sound->source->Play();

    // The fade keeps an index, which requires that sound points into ListOfSounds. A quarter of
    // the way through a cross-fade, at 1.25 s, v is 0.25: an incoming track of volume 0.8 is at
    // 0.2 and an outgoing one of 0.6 at 0.45. With nothing playing yet, just the incoming half
    // applies, over 12 s.
    const int next = static_cast<int>(sound - ListOfSounds.data());
    Handle<AudioManager> self(this);
    // Every step and the end look at the track that is current then: a second fade may run alongside.
    Engine::current()
        .tweens()
        .value<float>(
            0.0f, 1.0f, current ? kCrossFadeSeconds : kFirstFadeSeconds,
            [self, next](float v) {
                if (!self) return;
                Sound& incoming = self->ListOfSounds[next];
                if (incoming.source) incoming.source->setVolume(incoming.volume * v);
                const int playing = self->currentMusic_;
                if (playing >= 0 && playing != next)
                    if (Sound& outgoing = self->ListOfSounds[playing]; outgoing.source)
                        outgoing.source->setVolume((1.0f - v) * outgoing.volume);
            },
            audioContainer())
        .ease(Easing::Linear)
        .onComplete([self, next] {
            if (!self) return;
            // The current track changes here, at the end of the fade. Until then currentMusic
            // still names the outgoing one, and changeMusic compares against that.
            const int playing = self->currentMusic_;
            if (playing >= 0 && playing != next)
                if (Sound& outgoing = self->ListOfSounds[playing]; outgoing.source) outgoing.source->Stop();
            self->currentMusic_ = next;
        });
}

// --- mixer levels

GameEventData AudioManager::audioStateChange(GameEventData e) {
    GameModel& model = GameModel::Instance();
    const bool firstStart = model.IsFirstStart();
    mixer().setFloat(MUSIC_VOLUME, levelFor(model.MusicState(), firstStart));
    mixer().setFloat(SFX_VOLUME, levelFor(model.SoundState(), firstStart));
    mixer().setFloat(AMBIENCE_VOLUME, levelFor(model.SoundState(), firstStart));
    // Interface sounds follow the sound setting alone and are heard on a first start as well.
    mixer().setFloat(UI_VOLUME, model.SoundState() ? kFullLevel : kSilentDecibels);
    return e;
}

GameEventData AudioManager::gameStateChange(GameEventData e) {
    float level = kFullLevel;
    mixer().getFloat(GAME_VOLUME, level);
    const bool inMenu = GameState::CurrentState() == GameStates::MenuState;
    auto fade = [this](float from, float to) {
        // The tween captures the mixer and not this, so its steps don't touch the component.
        AudioMixer* target = &mixer();
        Engine::current()
            .tweens()
            .value<float>(
                from, to, kDuckSeconds, [target](float v) { target->setFloat(GAME_VOLUME, v); }, audioContainer())
            .ease(Easing::Linear);
    };
    // Entering the menu at 0 passes the first test and fades to -10; a further change within the
    // menu finds -10, which is not above -9, and does nothing. Leaving finds -10 below -1 and
    // fades back up, after which 0 fails that test in turn.
    if (inMenu && level > kDuckedAbove)
        fade(kFullLevel, kDuckedLevel);
    else if (!inMenu && level < kRestoredBelow)
        fade(kDuckedLevel, kFullLevel);
    return e;
}

}  // namespace bl
