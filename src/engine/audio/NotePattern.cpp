// The note-pattern reader.
#include "engine/audio/NotePattern.h"

#include <cctype>
#include <optional>

namespace bl {
namespace {

constexpr float kNormalVelocity = 0.8f, kAccentVelocity = 1.0f, kSoftVelocity = 0.5f;

// "C4" → 60, "F#3" → 54, "Bb2" → 46; nothing for anything else.
std::optional<int> parseNoteName(std::string_view name) {
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    // The length check also covers the read of name[1] below.
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = kSemitones[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        ++semitone, ++i;
    else if (name[i] == 'b')
        --semitone, ++i;
    bool negative = i < name.size() && name[i] == '-';
    if (negative) ++i;
    // A name without octave digits, such as "F#" or "C-", ends here.
    if (i >= name.size()) return std::nullopt;
    int octave = 0;
    for (; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return std::nullopt;
        octave = octave * 10 + (name[i] - '0');
    }
    // Octave -1 begins at 0, hence the extra 12: "Bb2" is 2 * 12 + 12 + 10 = 46, and "Cb4" falls
    // to 59, just below C4.
    return (negative ? -octave : octave) * 12 + 12 + semitone;
}

}  // namespace

NotePattern parseNotePattern(std::string_view text) {
    NotePattern pattern;
    std::vector<size_t> sounding;  // indices of the notes the last step started or held
    size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && (std::isspace(static_cast<unsigned char>(text[pos])) || text[pos] == '|')) ++pos;
        if (pos >= text.size()) break;
        size_t end = pos;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) && text[end] != '|') ++end;
        std::string_view token = text.substr(pos, end - pos);
        pos = end;
        // Each token takes a step, even one that turns out not to be a note, so later notes keep
        // their place in time.
        const int step = pattern.steps++;

        if (token == ".") {
            sounding.clear();
            continue;
        }
        // "C4 - -" is one note of 3 steps. After a rest the list is empty, and the dash only
        // lengthens the pattern.
        if (token == "-") {
            for (size_t i : sounding) ++pattern.notes[i].steps;
            continue;
        }
        float velocity = kNormalVelocity;
        // The mark is taken off before the chord is split, so it sets the velocity of all its
        // notes: "C4+E4>" accents both.
        if (token.back() == '>' || token.back() == '~') {
            velocity = token.back() == '>' ? kAccentVelocity : kSoftVelocity;
            token.remove_suffix(1);
        }
        sounding.clear();
        while (!token.empty()) {
            size_t plus = token.find('+');
            std::string_view part = token.substr(0, plus);
            std::optional<int> midi = part == "x" ? std::optional<int>(-1) : parseNoteName(part);
            if (!midi) {
                // Only the first error is kept, with steps counted from 1. The rest of this chord
                // is dropped, its earlier notes stay, and reading goes on with the next token.
                if (pattern.error.empty())
                    pattern.error = "step " + std::to_string(step + 1) + ": '" + std::string(part) + "' is not a note";
                break;
            }
            // The index is taken before the push, so it is the new note's own; unlike a pointer it
            // survives the vector growing.
            sounding.push_back(pattern.notes.size());
            pattern.notes.push_back({step, 1, *midi, velocity});
            token = plus == std::string_view::npos ? std::string_view() : token.substr(plus + 1);
        }
    }
    return pattern;
}

}  // namespace bl
