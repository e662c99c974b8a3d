// An instrument for note patterns: the tones one note sounds, and how a pattern's notes become notes
// of the synthesiser.
#pragma once

#include <vector>

#include "engine/audio/NotePattern.h"
#include "engine/audio/Synth.h"

namespace bl {

struct Instrument {
    // Pitched: each layer's frequency (and sweep end) is a multiple of the note's pitch (1 = the note).
    // Unpitched (drums): layers keep their own frequencies in Hz.
    std::vector<Tone> layers{};
    bool pitched = true;
    // The pattern's note length sets each layer's duration (times legato); otherwise layers keep theirs.
    bool followsLength = true;
    float legato = 0.9f;
};

namespace synth {

// Plays `pattern` on `instrument` from `startSeconds`, repeating it until `untilSeconds` (a repeat that
// would start at or after it is left out); each step lasts `stepSeconds`.
void playPattern(const NotePattern& pattern, const Instrument& instrument, double stepSeconds, double startSeconds,
                 double untilSeconds, float gain, int transpose, std::vector<Note>& out);

}  // namespace synth
}  // namespace bl
