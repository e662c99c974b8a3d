// How one sound of the game is made and routed: tone layers and short melodies for the synthesiser,
// the effects over them, the mixer group it plays through and its own volume and pitch.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/Instrument.h"
#include "engine/audio/Synth.h"
#include "game/audio/AudioList.h"

namespace bl {

// The mixer groups the game's sounds are routed to.
namespace mixer_group {
inline constexpr std::string_view kMusic = "Music";
inline constexpr std::string_view kEffects = "SFX";
inline constexpr std::string_view kAmbience = "Ambience";
inline constexpr std::string_view kInterface = "UI";
}  // namespace mixer_group

// A short tune inside an effect (arcade jingles, the picture's theme).
struct RecipeMelody {
    Instrument instrument{};
    std::string_view pattern{};
    float stepSeconds = 0.1f;
    float start = 0.0f;
    float gain = 1.0f;
};

// What a sound is, for how loud it should be (the targets and kinds are in SoundLoudness).
enum class SoundKind { Interface, Device, Mechanical, Door, Ambience, Jingle };

struct SoundRecipe {
    std::string_view name{};  // an AudioList name, or the name of a clip only assets use ("SteamHiss")
    std::string_view group = mixer_group::kEffects;
    float volume = 1.0f;  // the configured volume of its source
    float peak = 0.8f;    // the highest level the rendered clip may reach (its loudness sets its level)
    std::vector<ToneLayer> layers{};
    std::vector<RecipeMelody> melodies{};
    EffectSettings effects{};
    float loopSeconds = 0.0f;  // > 0: a seamless loop of this length instead of a one-shot
};

// One piece of music: parts of patterns repeated over the whole loop.
struct MusicPart {
    const Instrument* instrument = nullptr;
    std::string_view pattern{};
    float gain = 1.0f;
    int stepsPerBeat = 0;  // 0: the track's
    int transpose = 0;
    // The bars the part plays in (a section of the loop): from firstBar, for `bars` bars (0: to the end).
    int firstBar = 0;
    int bars = 0;
};

struct MusicTrack {
    AudioList id;
    float beatsPerMinute;
    int stepsPerBeat;
    int beatsPerBar;
    int bars;
    float volume;
    EffectSettings effects{};
    std::vector<MusicPart> parts{};

    double beatSeconds() const { return 60.0 / beatsPerMinute; }
    double barSeconds() const { return beatSeconds() * beatsPerBar; }
    double lengthSeconds() const { return barSeconds() * bars; }
};

// The tables (one file per family of sounds).
const std::vector<SoundRecipe>& interfaceRecipes();
const std::vector<SoundRecipe>& deviceRecipes();
const std::vector<SoundRecipe>& mechanicalRecipes();
const std::vector<SoundRecipe>& handlingRecipes();
const std::vector<SoundRecipe>& arcadeRecipes();
// The three pieces of music (one file each).
const MusicTrack& mainAmbienceTrack();
const MusicTrack& mainThemeTrack();
const MusicTrack& endSynthThemeTrack();

}  // namespace bl
