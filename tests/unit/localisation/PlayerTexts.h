// Every text a player can read, by language: the word tables, the service screens' and cards' texts and the
// achievements; and how each language writes its quote marks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/localisation/LanguageList.h"
#include "game/localisation/ShippedTexts.h"
#include "game/services/AchievementCatalogue.h"
#include "game/services/ServiceTexts.h"

namespace bl::testing {

struct PlayerText {
    std::string where;  // "WorkshopRoom_words \"i_R__WallClock\"", "service \"noScores\"", "achievement …"
    std::string text;
};

inline std::vector<PlayerText> playerTexts(LanguageList language) {
    const size_t index = languageIndex(language);
    std::vector<PlayerText> texts;
    for (const GroupSource& group : shippedTextSources())
        for (const TextEntry& entry : group.texts[index])
            texts.push_back({std::string(group.name) + " \"" + std::string(entry.key) + "\"", std::string(entry.text)});
    for (std::string_view key : ServiceTexts::keys())
        texts.push_back({"service \"" + std::string(key) + "\"", ServiceTexts::text(key, static_cast<int>(index))});
    for (const AchievementCatalogue::Entry& entry : AchievementCatalogue::entries()) {
        texts.push_back({std::string("achievement ") + entry.handle, entry.name(static_cast<int>(index))});
        texts.push_back(
            {std::string("achievement ") + entry.handle + " description", entry.description(static_cast<int>(index))});
    }
    return texts;
}

inline constexpr std::string_view kNoBreakSpace = "\u00a0";

// The quote marks of a language; French keeps a no-break space inside them.
struct QuoteStyle {
    std::string_view open, close;
    bool spacedInside;
};

inline QuoteStyle quoteStyle(LanguageList language) {
    switch (language) {
        case LanguageList::Deutsch:
            return {"\u201E", "\u201C", false};
        case LanguageList::French:
            return {"\u00AB", "\u00BB", true};
        default:
            return {"\u00AB", "\u00BB", false};
    }
}

// text in the language's quote marks: «Free Tool», „Free Tool“, « Free Tool ».
inline std::string quoted(std::string_view text, LanguageList language) {
    const QuoteStyle style = quoteStyle(language);
    const std::string_view inside = style.spacedInside ? kNoBreakSpace : "";
    return std::string(style.open) + std::string(inside) + std::string(text) + std::string(inside) +
           std::string(style.close);
}

}  // namespace bl::testing
