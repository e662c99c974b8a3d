/*
 * Gives a pattern token its kind and later checks a script's words against that kind. The token's
 * spelling alone decides the kind, and a spelling no rule covers leaves a plain word that accepts
 * anything. A check answers with an empty string or a message that names the placeholder, and
 * hands back the number it read.
 */
#include "platform/headless/script/ScriptArg.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/headless/script/ScreenFraction.h"

namespace bl {
namespace {

bool readNumber(std::string_view word, double& value) {
    // The bl:: is needed: the plain name would find this two-argument function first, which hides
    // the other.
    const std::optional<double> number = bl::readNumber(word);
    value = number.value_or(0.0);
    return number.has_value();
}

std::string quoted(std::string_view word) { return "\"" + std::string(word) + "\""; }

}  // namespace

ScriptArg ScriptArg::fromPattern(std::string_view token) {
    ScriptArg arg;
    if (token.size() > 2 && token.front() == '[' && token.back() == ']') {
        arg.optional = true;
        token = token.substr(1, token.size() - 2);
    }
    arg.placeholder = std::string(token);
    // A lone lower-case word after the first argument becomes a choice of one, so the script must
    // repeat it exactly.
    if (token.find('|') != std::string_view::npos || token.find_first_of("abcdefghijklmnopqrstuvwxyz") == 0) {
        arg.kind = Kind::Choice;
        // "left|right" gives "left" (start 0, bar 4) and "right" (start 5, end 10); start then
        // becomes 11 and ends the loop.
        for (size_t start = 0; start <= token.size();) {
            const size_t bar = std::min(token.find('|', start), token.size());
            arg.choices.emplace_back(token.substr(start, bar - start));
            start = bar + 1;
        }
    } else if (token == "TEXT") {
        arg.kind = Kind::Text;
    } else if (token == "POINTS") {
        arg.kind = Kind::Points;
    } else if (token == "SECONDS") {
        arg.kind = Kind::Seconds;
    } else if (token == "N") {
        arg.kind = Kind::Count;
    } else if (token.size() <= 2 && (token[0] == 'X' || token[0] == 'Y')) {
        // X1 and Y2 come here; a longer name such as XPOS stays a plain word.
        arg.kind = Kind::Fraction;
    }
    return arg;
}

std::string ScriptArg::check(std::string_view word, double& value) const {
    value = 0.0;
    switch (kind) {
        case Kind::Word:
        case Kind::Text:
            return {};
        case Kind::Points: {
            const std::optional<std::vector<double>> numbers = readNumbers(word);
            if (!numbers || std::any_of(numbers->begin(), numbers->end(), [](double n) { return n < 0.0 || n > 1.0; }))
                return placeholder + " must be fractions of the screen from 0 to 1, not " + quoted(word);
            // 0.1 0.2 0.3 is in range but leaves an X without its Y.
            if (numbers->size() % 2 != 0)
                return placeholder + " must come in pairs (X Y), not " + std::to_string(numbers->size()) + " numbers";
            return {};
        }
        case Kind::Choice:
            for (const std::string& choice : choices)
                if (word == choice) return {};
            return placeholder + " must be one of " + placeholder + ", not " + quoted(word);
        case Kind::Fraction:
            if (!readNumber(word, value) || value < 0.0 || value > 1.0)
                return placeholder + " must be a fraction of the screen from 0 to 1, not " + quoted(word);
            return {};
        case Kind::Seconds:
            // The message spells the limit out, so it has to change together with maxSeconds.
            if (!readNumber(word, value) || value < 0.0 || value > maxSeconds)
                return placeholder + " must be a number of seconds from 0 to 3600, not " + quoted(word);
            return {};
        case Kind::Count:
            // 2.5 differs from its floor 2 and is refused; the cap of 1e9 fits a 32-bit signed
            // int.
            if (!readNumber(word, value) || value < 0.0 || value != std::floor(value) || value > 1e9)
                return placeholder + " must be a whole number (0 or more), not " + quoted(word);
            return {};
    }
    return {};
}

}  // namespace bl
