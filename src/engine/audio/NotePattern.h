// Music written as text, one token per step:
//   C4  a note (C4 is middle C; sharps C#4, flats Bb3)      C4+E4+G4  a chord
//   x   a hit at the instrument's own pitch (drums)         .  a rest
//   -   the notes of the step before sound one step longer   |  a bar line (takes no step)
// A trailing '>' accents a step, a trailing '~' plays it softly.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bl {

struct PatternNote {
    int step = 0;
    int steps = 1;  // length in steps
    int midi = -1;  // -1: a hit
    float velocity = 0.8f;
};

struct NotePattern {
    std::vector<PatternNote> notes;
    int steps = 0;      // the pattern's length, rests included
    std::string error;  // empty when every token was understood
    bool ok() const { return error.empty(); }
};

NotePattern parseNotePattern(std::string_view text);

}  // namespace bl
