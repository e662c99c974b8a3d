// The achievements' texts, compiled in from the table next to this file.
#include "game/services/AchievementCatalogue.h"

namespace bl {
namespace {

int clampLanguage(int language) {
    // An index outside the range falls back to language 0, not to the nearest valid one: both -1
    // and LANGUAGES give 0.
    return language >= 0 && language < static_cast<int>(AchievementCatalogue::LANGUAGES) ? language : 0;
}

}  // namespace

std::string AchievementCatalogue::Entry::name(int language) const { return texts[clampLanguage(language)][0]; }

std::string AchievementCatalogue::Entry::description(int language) const { return texts[clampLanguage(language)][1]; }

const std::vector<AchievementCatalogue::Entry>& AchievementCatalogue::entries() {
    // Built on the first call and kept until the program ends, so pointers returned by find stay
    // valid.
    static const std::vector<Entry> entries = {
#include "game/services/AchievementTexts.inc"
    };
    return entries;
}

const AchievementCatalogue::Entry* AchievementCatalogue::find(std::string_view handle) {
    // A linear scan in table order: the first of any duplicate handles wins, and an unknown handle
    // gives null.
    for (const Entry& entry : entries())
        if (handle == entry.handle) return &entry;
    return nullptr;
}

}  // namespace bl
