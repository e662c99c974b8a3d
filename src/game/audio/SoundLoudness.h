// How loud each kind of sound is on a phone: a loudness target per kind, measured through a phone
// speaker (see engine/audio/Loudness.h), which every effect is rendered to.
#pragma once

#include <span>
#include <string_view>

#include "game/audio/SoundRecipe.h"

namespace bl {

struct LoudnessTarget {
    SoundKind kind;
    std::string_view name;
    double phoneLufs;  // as heard: the clip at its source's volume
};

// The targets, one per kind.
std::span<const LoudnessTarget> loudnessTargets();
const LoudnessTarget& loudnessTarget(SoundKind kind);
// The kind of a recipe: its table's, unless it is one of the few named otherwise (the doors among the
// mechanical sounds, the steam's loop, the tunes).
SoundKind soundKindOf(std::string_view recipeName, SoundKind tableKind);

// The highest level one effect may reach, under the master limiter's ceiling.
inline constexpr float kEffectPeakLimit = 0.85f;

}  // namespace bl
