// The first-start language follows the device language; anything the game does not speak is English.
#include <gtest/gtest.h>

#include "game/localisation/Words.h"

namespace bl {
namespace {

// Pins down how Words::GetSystemLang turns a device's language string into one of the game's
// languages. One table lists strings that must be recognised, the other strings that must fall
// back to English. Both print the device string on failure, as many rows share an expected
// language.
TEST(SystemLanguage, DeviceLanguagesMapToTheGameLanguages) {
    struct Case {
        const char* device;
        LanguageList expected;
    };
    // The same language arrives in many shapes: a bare code, a region after _ or -, an encoding
    // suffix as in de_DE.UTF-8, a three-letter code, or a name in English or in the language
    // itself, in any case such as SPANISH.
    const Case cases[] = {
        {"fr", LanguageList::French},       {"fr_FR", LanguageList::French},
        {"fr-CA", LanguageList::French},    {"French", LanguageList::French},
        {"Français", LanguageList::French}, {"de_DE.UTF-8", LanguageList::Deutsch},
        {"German", LanguageList::Deutsch},  {"Deutsch", LanguageList::Deutsch},
        {"de-AT", LanguageList::Deutsch},   {"ru", LanguageList::Russian},
        {"ru_UA", LanguageList::Russian},   {"Russian", LanguageList::Russian},
        {"Русский", LanguageList::Russian}, {"pt_BR", LanguageList::Portugues},
        {"pt-PT", LanguageList::Portugues}, {"Portuguese", LanguageList::Portugues},
        {"it_IT", LanguageList::Italian},   {"Italian", LanguageList::Italian},
        {"es", LanguageList::Spanish},      {"es-419", LanguageList::Spanish},
        {"SPANISH", LanguageList::Spanish}, {"en_GB", LanguageList::English},
        {"English", LanguageList::English}, {"deu", LanguageList::Deutsch},
        {"fra", LanguageList::French},
    };
    for (const auto& c : cases) EXPECT_EQ(Words::GetSystemLang(c.device), c.expected) << c.device;
}

TEST(SystemLanguage, LanguagesTheGameDoesNotSpeakAreEnglish) {
    // A matching beginning is not enough: frisian starts with fr yet is not French, and a lone d
    // is not German. Empty and blank strings must give English too.
    for (const char* device : {"uk", "uk_UA", "Ukrainian", "be_BY", "pl", "zh_CN", "ja", "C", "POSIX", "", "  ",
                               "Unknown", "frisian", "d", "e"})
        EXPECT_EQ(Words::GetSystemLang(device), LanguageList::English) << device;
}

}  // namespace
}  // namespace bl
