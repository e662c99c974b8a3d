// Maps the device's language setting to the game language it gets at the first start.
#include "game/localisation/SystemLanguage.h"

#include <string>

namespace bl {
namespace {

struct LanguageSpelling {
    std::string_view spelling;
    LanguageList language;
};

// Two- and three-letter codes, English names and native names, in lower case (ASCII letters are folded
// before the comparison; the native Russian name is listed in both cases).
constexpr LanguageSpelling kSpellings[] = {
    {"en", LanguageList::English},          {"eng", LanguageList::English},
    {"english", LanguageList::English},     {"ru", LanguageList::Russian},
    {"rus", LanguageList::Russian},         {"russian", LanguageList::Russian},
    {"русский", LanguageList::Russian},     {"Русский", LanguageList::Russian},
    {"de", LanguageList::Deutsch},          {"deu", LanguageList::Deutsch},
    {"ger", LanguageList::Deutsch},         {"german", LanguageList::Deutsch},
    {"deutsch", LanguageList::Deutsch},     {"fr", LanguageList::French},
    {"fra", LanguageList::French},          {"fre", LanguageList::French},
    {"french", LanguageList::French},       {"français", LanguageList::French},
    {"francais", LanguageList::French},     {"pt", LanguageList::Portugues},
    {"por", LanguageList::Portugues},       {"portuguese", LanguageList::Portugues},
    {"português", LanguageList::Portugues}, {"portugues", LanguageList::Portugues},
    {"it", LanguageList::Italian},          {"ita", LanguageList::Italian},
    {"italian", LanguageList::Italian},     {"italiano", LanguageList::Italian},
    {"es", LanguageList::Spanish},          {"spa", LanguageList::Spanish},
    {"spanish", LanguageList::Spanish},     {"español", LanguageList::Spanish},
    {"espanol", LanguageList::Spanish},
};

// Letters of a name: ASCII letters and every byte of a multi-byte UTF-8 letter.
bool isNameByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || byte >= 0x80;
}

// The leading word with ASCII letters in lower case: "pt_BR.UTF-8" → "pt", "Portuguese (Brazil)" → "portuguese".
std::string leadingWord(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && !isNameByte(text[start])) ++start;
    std::string word;
    for (std::size_t i = start; i < text.size() && isNameByte(text[i]); ++i)
        word += (text[i] >= 'A' && text[i] <= 'Z') ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    return word;
}

}  // namespace

LanguageList SystemLanguage::fromDevice(std::string_view deviceLanguage) {
    const std::string word = leadingWord(deviceLanguage);
    for (const auto& [spelling, language] : kSpellings)
        if (word == spelling) return language;
    return LanguageList::English;
}

}  // namespace bl
