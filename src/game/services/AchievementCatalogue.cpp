// The service screens' texts, compiled in from the tables next to this file.
#include "game/services/AchievementCatalogue.h"

#include <utility>

namespace bl {
namespace {

int clampLanguage(int language) {
    return language >= 0 && language < static_cast<int>(AchievementCatalogue::LANGUAGES) ? language : 0;
}

struct ScreenText {
    const char* key;
    const char* texts[AchievementCatalogue::LANGUAGES];
};

const std::vector<ScreenText>& screenTexts() {
    static const std::vector<ScreenText> texts = {
#include "game/services/ServiceScreenTexts.inc"
    };
    return texts;
}

}  // namespace

std::string AchievementCatalogue::Entry::name(int language) const { return texts[clampLanguage(language)][0]; }

std::string AchievementCatalogue::Entry::description(int language) const { return texts[clampLanguage(language)][1]; }

const std::vector<AchievementCatalogue::Entry>& AchievementCatalogue::entries() {
    static const std::vector<Entry> entries = {
#include "game/services/AchievementTexts.inc"
    };
    return entries;
}

const AchievementCatalogue::Entry* AchievementCatalogue::find(std::string_view handle) {
    for (const Entry& entry : entries())
        if (handle == entry.handle) return &entry;
    return nullptr;
}

std::string AchievementCatalogue::screenText(std::string_view key, int language) {
    for (const ScreenText& text : screenTexts())
        if (key == text.key) return text.texts[clampLanguage(language)];
    return "";
}

}  // namespace bl
