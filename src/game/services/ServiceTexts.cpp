// The service texts, compiled in from the table next to this file.
#include "game/services/ServiceTexts.h"

#include "game/core/GameModel.h"
#include "game/localisation/LanguageList.h"

namespace bl {
namespace {

struct Row {
    const char* key;
    const char* texts[kLanguageCount];
};

// The table is built on the first call and then kept for the rest of the run, so the row pointers
// from find() and the key views from keys() stay usable.
const std::vector<Row>& table() {
    static const std::vector<Row> texts = {
#include "game/services/ServiceTexts.inc"
    };
    return texts;
}

// A linear scan in table order: if a key stood in two rows, the first one would answer.
const Row* find(std::string_view key) {
    for (const Row& text : table())
        if (key == text.key) return &text;
    return nullptr;
}

}  // namespace

std::string ServiceTexts::text(std::string_view key, int language) {
    const Row* found = find(key);
    if (!found) return "";
    // An index outside 0 to kLanguageCount - 1 reads column 0, so -1 gives the same text as 0.
    return found->texts[language >= 0 && language < static_cast<int>(kLanguageCount) ? language : 0];
}

std::string ServiceTexts::local(std::string_view key) { return text(key, GameModel::Instance().CurrentLanguage()); }

bool ServiceTexts::has(std::string_view key) { return find(key) != nullptr; }

std::vector<std::string_view> ServiceTexts::keys() {
    std::vector<std::string_view> keys;
    for (const Row& text : table()) keys.emplace_back(text.key);
    return keys;
}

}  // namespace bl
