// The seven languages of the game; a value is also the index of its text in every word array.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace bl {

enum class LanguageList { English = 0, Russian = 1, Deutsch = 2, French = 3, Portugues = 4, Italian = 5, Spanish = 6 };

inline constexpr std::size_t kLanguageCount = 7;

inline constexpr std::array<LanguageList, kLanguageCount> kAllLanguages = {
    LanguageList::English,   LanguageList::Russian, LanguageList::Deutsch, LanguageList::French,
    LanguageList::Portugues, LanguageList::Italian, LanguageList::Spanish};

constexpr std::size_t languageIndex(LanguageList language) { return static_cast<std::size_t>(language); }

// The English name of a language, for messages to developers and translators.
constexpr std::string_view languageName(LanguageList language) {
    constexpr std::array<std::string_view, kLanguageCount> names = {"English",   "Russian", "Deutsch", "French",
                                                                    "Portugues", "Italian", "Spanish"};
    return names[languageIndex(language)];
}

}  // namespace bl
