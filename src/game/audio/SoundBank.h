// The game's sounds by id or name: each effect is synthesised from its recipe the first time it is asked
// for and held as 16-bit samples; music is streamed (each playback renders it just ahead of where it
// plays and keeps nothing). With each clip comes the id's configuration: the mixer group it plays
// through and its own volume and pitch. Where nobody listens (a mixer whose device only keeps time),
// the bank hands out timing-only clips of the same lengths, so nothing is synthesised at all.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/audio/AudioList.h"
#include "game/audio/SoundRecipe.h"

namespace bl {

class AudioClip;
class AudioMixer;
struct SoundRecipe;
struct MusicTrack;

// One configured sound, as the audio manager sets up its source.
struct SoundSettings {
    AudioList id;
    std::string_view group;
    float volume = 1.0f;
    float pitch = 1.0f;
};

class SoundBank {
public:
    SoundBank();
    // Clips never change, so one bank serves the whole program.
    static SoundBank& shared();

    // The clip of an id; nullptr only for a value that is no id.
    std::shared_ptr<const AudioClip> clip(AudioList id);
    // The clip of an id's name or of a clip only assets use ("SteamHiss"); nullptr for an unknown name.
    std::shared_ptr<const AudioClip> clip(std::string_view name);
    // A clip as long as clip(name) without its samples (music: the streamed clip, which costs nothing
    // until it plays); nullptr for an unknown name.
    std::shared_ptr<const AudioClip> timingClip(std::string_view name);
    // Group, volume and pitch of an id.
    std::optional<SoundSettings> settings(AudioList id) const;
    // Every clip name the bank can make.
    std::vector<std::string_view> names() const;
    // The effects (not music) with their kinds and their sources' volumes, in table order.
    struct EffectEntry {
        std::string_view name;
        SoundKind kind;
        float volume;
    };
    std::vector<EffectEntry> effects() const;

    // Renders every effect now (music stays lazy).
    void prepareEffects();
    // Renders the next effect not yet rendered, for spreading the work over idle frames; false when
    // every effect is ready.
    bool prepareNextEffect();
    // Lets the mixer find these clips by name (for audio sources in assets): the real ones while it has
    // a listener, else the timing-only ones.
    void provideTo(AudioMixer& mixer);
    // The bytes of samples the bank holds now.
    size_t heldBytes() const;

private:
    struct Entry {
        std::string_view name;
        std::string_view group;
        float volume = 1.0f;
        const SoundRecipe* recipe = nullptr;
        const MusicTrack* track = nullptr;
        SoundKind kind = SoundKind::Mechanical;
        std::shared_ptr<const AudioClip> clip{};
        std::shared_ptr<const AudioClip> timing{};
    };
    Entry* find(std::string_view name);
    const Entry* find(std::string_view name) const;
    std::shared_ptr<const AudioClip> clipOf(Entry& entry);

    std::vector<Entry> entries_;
};

}  // namespace bl
