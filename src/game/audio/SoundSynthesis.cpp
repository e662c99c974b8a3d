// Recipe and track data to notes, notes to clips.
#include "game/audio/SoundSynthesis.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Instrument.h"
#include "engine/audio/Loudness.h"
#include "engine/audio/NotePattern.h"
#include "engine/audio/PhoneVoicing.h"
#include "engine/core/Log.h"
#include "game/audio/AudioList.h"
#include "game/audio/SoundLoudness.h"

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
        const double start = part.firstBar * track.barSeconds();
        const double end = part.bars > 0 ? std::min(track.lengthSeconds(), start + part.bars * track.barSeconds())
                                         : track.lengthSeconds();
        synth::playPattern(pattern, *part.instrument, track.beatSeconds() / stepsPerBeat, start, end, part.gain,
                           part.transpose, notes);
    }
    return notes;
}

namespace {

// How much quieter than on a full-range speaker a phone may play an effect, and the overtones added,
// step by step, to one that loses more.
constexpr double kPhoneLossAllowed = 6.0;
constexpr float kOvertoneSteps[] = {0.5f, 0.5f, 1.0f, 1.0f, 2.0f};
// Rounds of peak softening, each by at most this factor, before a sound is only turned down.
constexpr int kPeakRounds = 4;
constexpr float kLargestSoftening = 2.0f;  // 6 dB in all

SampleBuffer synthesise(const SoundRecipe& recipe) {
    std::vector<Note> notes = recipeNotes(recipe);
    return recipe.loopSeconds > 0.0f ? synth::renderLoopSamples(std::move(notes), recipe.loopSeconds, recipe.effects)
                                     : synth::renderSamples(notes, recipe.effects, 0.0f);
}

}  // namespace

double fullLoudness(const SampleBuffer& sound) {
    return loudness::integrated(sound.samples, sound.channels, sound.sampleRate);
}

double phoneLoudness(const SampleBuffer& sound) {
    return loudness::phoneSpeaker(sound.samples, sound.channels, sound.sampleRate);
}

double phoneLoudness(const AudioClip& clip) {
    return phoneLoudness(SampleBuffer{clip.channels(), clip.sampleRate(), clip.samples()});
}

int64_t soundFrames(const SoundRecipe& recipe) {
    if (recipe.loopSeconds > 0.0f) return synth::loopFrames(recipe.loopSeconds);
    const std::vector<Note> notes = recipeNotes(recipe);
    return synth::oneShotFrames(notes, recipe.effects);
}

std::shared_ptr<AudioClip> renderSound(const SoundRecipe& recipe, SoundKind kind) {
    SampleBuffer sound = synthesise(recipe);
    // A sound whose weight lies under what a phone plays gets overtones until a phone hears most of it.
    const double fullRange = fullLoudness(sound);
    for (float amount : kOvertoneSteps) {
        if (!std::isfinite(fullRange) || fullRange - phoneLoudness(sound) <= kPhoneLossAllowed) break;
        phone_voicing::addOvertones(sound, amount);
    }
    const double heardAt = 20.0 * std::log10(std::max(recipe.volume, 1e-3f));
    const double wanted = loudnessTarget(kind).phoneLufs - heardAt;
    const float ceiling = std::min(recipe.peak, kEffectPeakLimit);
    float gain = 1.0f;
    float softened = 1.0f;  // how far the peaks have been brought down so far
    bool level = true;
    for (int round = 0; round < kPeakRounds; ++round) {
        const double measured = phoneLoudness(sound);
        const float peak = sound.peak();
        if (!std::isfinite(measured) || peak <= 0.0f) {
            level = false;
            break;
        }
        gain = static_cast<float>(std::pow(10.0, (wanted - measured) / 20.0));
        // A knock too peaky to reach its loudness under the ceiling has its peaks rounded off a little.
        const float over = std::min(peak * gain / ceiling, kLargestSoftening / softened);
        if (over <= 1.01f) break;
        phone_voicing::softenPeaks(sound, peak / over);
        softened *= over;
    }
    if (level) sound.scale(std::min(gain, ceiling / sound.peak()));
    return std::make_shared<AudioClip>(std::string(recipe.name), sound.channels, sound.samples, sound.sampleRate);
}

std::shared_ptr<AudioClip> streamMusic(const MusicTrack& track) {
    return synth::streamLoop(std::string(audioName(track.id)), trackNotes(track), track.lengthSeconds(), track.effects);
}

}  // namespace bl
