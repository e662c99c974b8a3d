/*
 * Turns the source of a play script into checked lines, stopping at the first one that does not
 * fit the grammar. Each line is cut into words with their offsets, its leading words are matched
 * against the registry, and the words after the name are checked against that kind's arguments.
 * The offsets lead back into the raw line, so an argument that takes the rest of the line keeps
 * its inner spacing.
 */
#include "platform/headless/script/PlayScript.h"

#include "platform/headless/script/ScriptCommands.h"

namespace bl {
namespace {

struct Word {
    std::string text;
    size_t start;  // offset in the line
};

// A carriage return counts as blank, so a line ending in \r\n reads the same as one ending in \n.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The words before the comment, and the line's text up to it without outer blanks.
std::vector<Word> splitLine(std::string_view line, std::string& text) {
    std::vector<Word> words;
    size_t end = 0;
    for (size_t i = 0; i < line.size();) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        // Reached only at the start of a word, so "a#b" stays one word while "a #b" ends after
        // "a".
        if (line[i] == '#') break;
        const size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        words.push_back({std::string(line.substr(start, i - start)), start});
        end = i;
    }
    text = words.empty() ? std::string() : std::string(line.substr(words.front().start, end - words.front().start));
    return words;
}

std::string plural(size_t n, const char* word) { return std::to_string(n) + " " + word + (n == 1 ? "" : "s"); }

// Fills line from the words after its name; what is wrong, or "".
std::string readArguments(const ScriptLineKind& kind, const std::vector<Word>& words, size_t first,
                          std::string_view rawLine, size_t textEnd, ScriptLine& line) {
    const std::string usage = " (usage: " + kind.usage + ")";
    size_t at = first;
    for (const ScriptArg& arg : kind.args) {
        if (at >= words.size()) {
            // Stopping here leaves args shorter than the pattern; a handler must look at its size
            // before asking for an optional argument, as arg() throws past the end.
            if (arg.optional) break;
            return kind.name + " needs " + arg.placeholder + usage;
        }
        if (arg.kind == ScriptArg::Kind::Text || arg.kind == ScriptArg::Kind::Points) {
            std::string rest(rawLine.substr(words[at].start, textEnd - words[at].start));
            double ignored = 0.0;
            if (std::string wrong = arg.check(rest, ignored); !wrong.empty()) return wrong + usage;
            line.args.push_back(std::move(rest));
            // A zero keeps numbers the same length as args, so one index serves both.
            line.numbers.push_back(0.0);
            at = words.size();
            break;
        }
        double value = 0.0;
        if (std::string wrong = arg.check(words[at].text, value); !wrong.empty()) return wrong + usage;
        line.args.push_back(words[at].text);
        line.numbers.push_back(value);
        ++at;
    }
    if (at < words.size()) {
        const size_t given = words.size() - first;
        return kind.name + " takes " + plural(kind.args.size(), "argument") + ", not " + std::to_string(given) + usage;
    }
    return {};
}

}  // namespace

PlayScript PlayScript::parse(std::string_view source, const ScriptCommands& commands) {
    PlayScript script;
    int number = 0;
    // With <= the piece after the last newline is read too; start passes the size once no newline
    // is left.
    for (size_t start = 0; start <= source.size();) {
        const size_t newline = std::min(source.find('\n', start), source.size());
        const std::string_view raw = source.substr(start, newline - start);
        start = newline + 1;
        ++number;

        ScriptLine line;
        const std::vector<Word> words = splitLine(raw, line.text);
        if (words.empty()) continue;
        line.number = number;

        std::vector<std::string> texts;
        for (const Word& word : words) texts.push_back(word.text);
        size_t nameWords = 0;
        line.kind = commands.match(texts, nameWords);
        std::string wrong;
        if (!line.kind) {
            wrong = "unknown line \"" + texts[0] + (texts.size() > 1 ? " " + texts[1] : std::string()) + "\"";
        } else {
            const size_t textEnd = words.back().start + words.back().text.size();
            wrong = readArguments(*line.kind, words, nameWords, raw, textEnd, line);
        }
        if (!wrong.empty()) {
            // Lines read before the bad one stay in the script, so ok() has to be asked before
            // running them.
            script.problem_ = ScriptProblem{number, line.text, wrong};
            return script;
        }
        // The line's kind points into commands, which must therefore outlive the script.
        script.lines_.push_back(std::move(line));
    }
    return script;
}

}  // namespace bl
