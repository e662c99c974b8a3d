// Turns the game's sound recipes and music tracks into clips with the engine's synthesiser.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Synth.h"
#include "game/audio/SoundRecipe.h"

namespace bl {

class AudioClip;

// Every note of an effect: its tone layers and its melodies.
std::vector<Note> recipeNotes(const SoundRecipe& recipe);
// Every note of one pass of a track; a pattern that does not parse is reported in `problems`.
std::vector<Note> trackNotes(const MusicTrack& track, std::vector<std::string>* problems = nullptr);

// An effect, levelled to its kind's loudness through a phone speaker at its source's volume, never
// louder than its recipe's peak, held as 16-bit samples.
std::shared_ptr<AudioClip> renderSound(const SoundRecipe& recipe, SoundKind kind);
// The frames renderSound makes of a recipe, known without rendering it.
int64_t soundFrames(const SoundRecipe& recipe);
// A sound's loudness through a phone speaker and on a full-range one, in LUFS (a mono sound plays on
// both sides).
double phoneLoudness(const SampleBuffer& sound);
double fullLoudness(const SampleBuffer& sound);
double phoneLoudness(const AudioClip& clip);
// A streamed, seamless loop; nothing is rendered until it plays.
std::shared_ptr<AudioClip> streamMusic(const MusicTrack& track);

}  // namespace bl
