// The texts of the service screens and cards in the seven languages of the game, by key; the table is
// ServiceTexts.inc next to this file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bl {

class ServiceTexts {
public:
    // The text under key in a language (index: LanguageList; another index reads English); "" for an
    // unknown key.
    static std::string text(std::string_view key, int language);
    // The text under key in the game's current language.
    static std::string local(std::string_view key);
    static bool has(std::string_view key);
    static std::vector<std::string_view> keys();
};

}  // namespace bl
