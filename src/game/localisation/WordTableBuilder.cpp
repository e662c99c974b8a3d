// Zips the seven languages of each text group into word arrays and reports every gap it had to fill.
#include "game/localisation/WordTableBuilder.h"

#include <array>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace bl {
namespace {

using LanguageTexts = std::unordered_map<std::string_view, std::string_view>;

// Keys in the order a reviewer reads them: the English file's order, then keys only other languages hold.
std::vector<std::string_view> keysInReadingOrder(const GroupSource& source) {
    // The views point into the source's texts, so nothing is copied. If English holds A and B and
    // Russian holds B and C, the result is A, B, C.
    std::vector<std::string_view> keys;
    std::unordered_set<std::string_view> seen;
    for (const auto& texts : source.texts)
        for (const auto& entry : texts)
            if (seen.insert(entry.key).second) keys.push_back(entry.key);
    return keys;
}

std::optional<std::string_view> firstFilledText(const std::array<LanguageTexts, kLanguageCount>& byLanguage,
                                                std::string_view key) {
    // English is first in the array, so its text wins whenever it is filled. Empty texts are
    // passed over, and a key that is empty everywhere gives no value.
    for (const auto& texts : byLanguage) {
        auto found = texts.find(key);
        if (found != texts.end() && !found->second.empty()) return found->second;
    }
    return std::nullopt;
}

void buildGroup(const GroupSource& source, BuiltTables& tables) {
    auto report = [&](TextProblem::Kind kind, std::string_view key, LanguageList language) {
        tables.problems.push_back({kind, std::string(source.name), std::string(key), language});
    };

    // The texts are first indexed per language, so that each key can then be looked up in all
    // seven. emplace keeps the first entry of a repeated key, and every further one is reported
    // and dropped.
    std::array<LanguageTexts, kLanguageCount> byLanguage;
    for (LanguageList language : kAllLanguages)
        for (const auto& entry : source.texts[languageIndex(language)])
            if (!byLanguage[languageIndex(language)].emplace(entry.key, entry.text).second)
                report(TextProblem::Kind::DuplicateKey, entry.key, language);

    BuiltGroup group{std::string(source.name), {}};
    for (std::string_view key : keysInReadingOrder(source)) {
        // If no language has a filled text, the stopgap is empty too: the key still gets its
        // entry, and each language reports its own gap.
        const std::string_view stopGap = firstFilledText(byLanguage, key).value_or("");
        WordArray words;
        for (LanguageList language : kAllLanguages) {
            const auto& texts = byLanguage[languageIndex(language)];
            auto found = texts.find(key);
            if (found == texts.end()) {
                // A missing key and an empty text are filled alike but reported as different
                // kinds, so the translator knows whether to add a line or complete one.
                report(TextProblem::Kind::MissingText, key, language);
                words[languageIndex(language)] = stopGap;
            } else if (found->second.empty()) {
                report(TextProblem::Kind::EmptyText, key, language);
                words[languageIndex(language)] = stopGap;
            } else {
                words[languageIndex(language)] = found->second;
            }
        }
        // The key list holds no duplicates, so this emplace never meets an existing key.
        group.words.emplace(std::string(key), std::move(words));
    }
    tables.groups.push_back(std::move(group));
}

}  // namespace

std::string TextProblem::describe() const {
    std::string what;
    // Each phrase goes between the language and the quoted key, for example: Russian has no text
    // for "Door" in WorkshopRoom_words.
    switch (kind) {
        case Kind::MissingText:
            what = " has no text for ";
            break;
        case Kind::EmptyText:
            what = " has an empty text for ";
            break;
        case Kind::DuplicateKey:
            what = " holds twice the key ";
            break;
    }
    return std::string(languageName(language)) + what + "\"" + key + "\" in " + group;
}

const WordGroup* BuiltTables::find(std::string_view groupName) const {
    // The pointer leads into groups, so it is valid only while that vector is neither changed nor
    // destroyed. An unknown name gives null.
    for (const auto& group : groups)
        if (group.name == groupName) return &group.words;
    return nullptr;
}

BuiltTables WordTableBuilder::build(std::span<const GroupSource> sources) {
    BuiltTables tables;
    // Sources are not merged by name: two with the same name make two groups, and find returns the
    // earlier.
    for (const auto& source : sources) buildGroup(source, tables);
    return tables;
}

}  // namespace bl
