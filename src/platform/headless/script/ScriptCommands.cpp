/*
 * Keeps the known kinds of script line and finds the one a line belongs to. A pattern is split
 * once, when it is added, into a name and arguments; a lookup compares whole names one after
 * another. Parsed lines point at the entries, so an entry keeps its address while the registry
 * lives.
 */
#include "platform/headless/script/ScriptCommands.h"

#include <sstream>

namespace bl {
namespace {

std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

bool isNameWord(const std::string& word) {
    return word.find('|') == std::string::npos && word.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos;
}

}  // namespace

ScriptLineKind& ScriptCommands::add(std::string_view pattern, ScriptHandler handler) {
    auto kind = std::make_unique<ScriptLineKind>();
    const std::vector<std::string> words = splitWords(pattern);
    size_t i = 0;
    // "expect trigger KEY true|false" gives the name "expect trigger"; KEY ends it, and whatever
    // follows is an argument.
    for (; i < words.size() && isNameWord(words[i]); ++i) kind->name += (i ? " " : "") + words[i];
    for (; i < words.size(); ++i) kind->args.push_back(ScriptArg::fromPattern(words[i]));
    kind->usage = std::string(pattern);
    kind->handler = std::move(handler);
    // A known name has its entry overwritten in place, which keeps its address and its position in
    // usages(); the old handler goes even when the new one is empty.
    for (auto& existing : kinds_)
        if (existing->name == kind->name) {
            *existing = std::move(*kind);
            return *existing;
        }
    kinds_.push_back(std::move(kind));
    return *kinds_.back();
}

bool ScriptCommands::setHandler(std::string_view name, ScriptHandler handler) {
    for (auto& kind : kinds_)
        if (kind->name == name) {
            kind->handler = std::move(handler);
            return true;
        }
    return false;
}

const ScriptLineKind* ScriptCommands::find(std::string_view name) const {
    for (const auto& kind : kinds_)
        if (kind->name == name) return kind.get();
    return nullptr;
}

const ScriptLineKind* ScriptCommands::match(const std::vector<std::string>& words, size_t& nameWords) const {
    const ScriptLineKind* best = nullptr;
    nameWords = 0;
    std::string name;
    // Every length is tried, because "expect" alone may be unknown while "expect trigger" is
    // known. A longer match replaces a shorter one: with both "tap" and "tap at" added, "tap at
    // 0.5 0.5" has two name words.
    for (size_t n = 1; n <= words.size(); ++n) {
        name += (n > 1 ? " " : "") + words[n - 1];
        if (const ScriptLineKind* kind = find(name)) {
            best = kind;
            nameWords = n;
        }
    }
    return best;
}

std::vector<std::string> ScriptCommands::usages() const {
    std::vector<std::string> all;
    for (const auto& kind : kinds_) all.push_back(kind->usage);
    return all;
}

}  // namespace bl
