// One argument in the grammar of a script line, read from its usage pattern: NAME-like placeholders are
// single words, X, Y, X1 … fractions of the screen (0 to 1), SECONDS a duration, N a count, TEXT the rest
// of the line, POINTS the rest of the line as pairs of fractions (X Y X Y …), and "a|b|c" one of those words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bl {

struct ScriptArg {
    enum class Kind { Word, Text, Points, Fraction, Seconds, Count, Choice };

    // An hour of game time at most, so a slip ("wait 1e9") cannot hang a run.
    static constexpr double maxSeconds = 3600.0;

    Kind kind = Kind::Word;
    std::string placeholder;  // as written in the pattern: "NAME", "X1", "left|right"
    std::vector<std::string> choices;
    bool optional = false;  // written "[VIEW]": it may be left out at the end of the line

    static ScriptArg fromPattern(std::string_view token);
    bool takesNumber() const { return kind == Kind::Fraction || kind == Kind::Seconds || kind == Kind::Count; }
    // "" when word fits (value gets the number, if it is one), else what is wrong with it.
    std::string check(std::string_view word, double& value) const;
};

}  // namespace bl
