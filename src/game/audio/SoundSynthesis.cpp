// Recipe and track data to notes, notes to clips.
#include "game/audio/SoundSynthesis.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Instrument.h"
#include "engine/audio/NotePattern.h"
#include "engine/core/Log.h"
#include "game/audio/AudioList.h"

namespace bl {
namespace {

// Repeats of tone layers are jittered from this, so every build renders the same sounds.
constexpr uint32_t kJitterSeed = 1201;

NotePattern parsed(std::string_view owner, std::string_view text, std::vector<std::string>* problems) {
    NotePattern pattern = parseNotePattern(text);
    if (!pattern.ok()) {
        std::string problem = "Sound " + std::string(owner) + ": " + pattern.error;
        if (problems) problems->push_back(problem);
        Log::warning(problem);
    }
    return pattern;
}

}  // namespace

std::vector<Note> recipeNotes(const SoundRecipe& recipe) {
    std::vector<Note> notes = synth::expandLayers(recipe.layers, kJitterSeed);
    for (const auto& melody : recipe.melodies) {
        NotePattern pattern = parsed(recipe.name, melody.pattern, nullptr);
        const double end = melody.start + pattern.steps * static_cast<double>(melody.stepSeconds);
        synth::playPattern(pattern, melody.instrument, melody.stepSeconds, melody.start, end, melody.gain, 0, notes);
    }
    return notes;
}

std::vector<Note> trackNotes(const MusicTrack& track, std::vector<std::string>* problems) {
    std::vector<Note> notes;
    for (const auto& part : track.parts) {
        const int stepsPerBeat = part.stepsPerBeat > 0 ? part.stepsPerBeat : track.stepsPerBeat;
        NotePattern pattern = parsed(audioName(track.id), part.pattern, problems);
        synth::playPattern(pattern, *part.instrument, track.beatSeconds() / stepsPerBeat, 0.0, track.lengthSeconds(),
                           part.gain, part.transpose, notes);
    }
    return notes;
}

std::shared_ptr<AudioClip> renderSound(const SoundRecipe& recipe) {
    std::vector<Note> notes = recipeNotes(recipe);
    if (recipe.loopSeconds > 0.0f)
        return synth::streamLoop(std::string(recipe.name), std::move(notes), recipe.loopSeconds, recipe.effects,
                                 recipe.loopSeconds);
    return synth::renderClip(std::string(recipe.name), notes, recipe.effects, recipe.peak);
}

std::shared_ptr<AudioClip> streamMusic(const MusicTrack& track, double preparedSeconds) {
    return synth::streamLoop(std::string(audioName(track.id)), trackNotes(track), track.lengthSeconds(), track.effects,
                             preparedSeconds);
}

}  // namespace bl
