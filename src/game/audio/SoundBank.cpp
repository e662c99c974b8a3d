// The table of every clip the game can make, filled from the recipe and track tables.
#include "game/audio/SoundBank.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "game/audio/SoundLoudness.h"
#include "game/audio/SoundRecipe.h"
#include "game/audio/SoundSynthesis.h"

namespace bl {
// Entries keep pointers and name views into the recipe tables, so those tables must outlive the
// bank and stay unchanged.
SoundBank::SoundBank() {
    const std::pair<const std::vector<SoundRecipe>*, SoundKind> tables[] = {
        {&interfaceRecipes(), SoundKind::Interface},
        {&deviceRecipes(), SoundKind::Device},
        {&mechanicalRecipes(), SoundKind::Mechanical},
        {&handlingRecipes(), SoundKind::Mechanical},
        {&arcadeRecipes(), SoundKind::Device}};
    // The table's kind is only what soundKindOf is given along with the name; its result is what
    // the entry stores.
    for (const auto& [table, kind] : tables)
        for (const auto& recipe : *table)
            entries_.push_back(
                {recipe.name, recipe.group, recipe.volume, &recipe, nullptr, soundKindOf(recipe.name, kind)});
    // Music comes last, so the effects keep their table order at the front. No audio is rendered
    // here.
    for (const MusicTrack* track : {&mainAmbienceTrack(), &mainThemeTrack(), &endSynthThemeTrack()})
        entries_.push_back({audioName(track->id), mixer_group::kMusic, track->volume, nullptr, track});
    // Runs once all entries are in. A missing id is only logged; asking for its clip later gives
    // nullptr.
    for (AudioList id : allAudioIds())
        if (!find(audioName(id))) Log::error("Sound " + std::string(audioName(id)) + " has no recipe");
}

SoundBank& SoundBank::shared() {
    static SoundBank bank;
    return bank;
}

// The first match wins. The pointer stays valid because entries_ does not grow after construction.
SoundBank::Entry* SoundBank::find(std::string_view name) {
    for (auto& entry : entries_)
        if (entry.name == name) return &entry;
    return nullptr;
}

const SoundBank::Entry* SoundBank::find(std::string_view name) const {
    // The cast only reuses the search above, which changes nothing, and the result is const again.
    return const_cast<SoundBank*>(this)->find(name);
}

std::shared_ptr<const AudioClip> SoundBank::clipOf(Entry& entry) {
    // An entry has either a track or a recipe, never both. The result is kept, so only the first
    // request pays for it.
    if (!entry.clip) entry.clip = entry.track ? streamMusic(*entry.track) : renderSound(*entry.recipe, entry.kind);
    return entry.clip;
}

std::shared_ptr<const AudioClip> SoundBank::timingClip(std::string_view name) {
    Entry* entry = name.empty() ? nullptr : find(name);
    if (!entry) return nullptr;
    if (entry->track || entry->clip) return clipOf(*entry);
    if (!entry->timing) entry->timing = AudioClip::timingOnly(std::string(entry->name), soundFrames(*entry->recipe));
    return entry->timing;
}

std::shared_ptr<const AudioClip> SoundBank::clip(AudioList id) { return clip(audioName(id)); }

std::shared_ptr<const AudioClip> SoundBank::clip(std::string_view name) {
    if (name.empty()) return nullptr;
    Entry* entry = find(name);
    return entry ? clipOf(*entry) : nullptr;
}

std::optional<SoundSettings> SoundBank::settings(AudioList id) const {
    const Entry* entry = find(audioName(id));
    if (!entry || audioName(id).empty()) return std::nullopt;
    // Entries carry no pitch, so each id gets 1.
    return SoundSettings{id, entry->group, entry->volume, 1.0f};
}

std::vector<std::string_view> SoundBank::names() const {
    std::vector<std::string_view> names;
    for (const auto& entry : entries_) names.push_back(entry.name);
    return names;
}

std::vector<SoundBank::EffectEntry> SoundBank::effects() const {
    std::vector<EffectEntry> effects;
    for (const auto& entry : entries_)
        if (entry.recipe) effects.push_back({entry.name, entry.kind, entry.volume});
    return effects;
}

void SoundBank::prepareEffects() {
    for (auto& entry : entries_)
        if (entry.recipe) clipOf(entry);
}

bool SoundBank::prepareNextEffect() {
    for (auto& entry : entries_)
        if (entry.recipe && !entry.clip) {
            // The call that renders the last effect still returns true; only the next one returns
            // false.
            clipOf(entry);
            return true;
        }
    return false;
}

void SoundBank::provideTo(AudioMixer& mixer) {
    // Listening is checked at each lookup, not once here. The mixer and the bank must both outlive
    // the provider, which refers to them.
    mixer.setClipProvider(
        [this, &mixer](std::string_view name) { return mixer.listening() ? clip(name) : timingClip(name); });
}

size_t SoundBank::heldBytes() const {
    size_t bytes = 0;
    // Timing-only clips are not counted.
    for (const auto& entry : entries_)
        if (entry.clip) bytes += entry.clip->heldBytes();
    return bytes;
}

}  // namespace bl
