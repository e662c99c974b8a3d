// Zips the seven languages of each text group into word arrays and reports every gap it had to fill.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/localisation/LanguageList.h"
#include "game/localisation/TextSource.h"
#include "game/localisation/WordTypes.h"

namespace bl {

struct TextProblem {
    enum class Kind { MissingText, EmptyText, DuplicateKey };

    Kind kind;
    std::string group;
    std::string key;
    LanguageList language;

    // One line a translator can act on: which language, which group, which key, what is wrong.
    std::string describe() const;
};

struct BuiltGroup {
    std::string name;
    WordGroup words;
};

struct BuiltTables {
    std::vector<BuiltGroup> groups;  // in source order
    std::vector<TextProblem> problems;

    const WordGroup* find(std::string_view groupName) const;
};

class WordTableBuilder {
public:
    // Every key any language holds becomes an entry. A language that lacks a key, or holds it empty, gets the
    // English text (or the first language that has one) in its slot, so players never see a hole; the gap is
    // reported as a problem, and the content tests require that there are none.
    static BuiltTables build(std::span<const GroupSource> sources);
};

}  // namespace bl
