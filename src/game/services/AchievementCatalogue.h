// The achievements of the local game service: each one's name and one-line description in the seven
// languages of the game (index: LanguageList).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bl {

class AchievementCatalogue {
public:
    static constexpr size_t LANGUAGES = 7;

    struct Entry {
        const char* handle;               // "TimeEnginePart1InsertAch"
        const char* texts[LANGUAGES][2];  // per language: name, description
        std::string name(int language) const;
        std::string description(int language) const;
    };

    // All achievements, in the order of the trigger table.
    static const std::vector<Entry>& entries();
    static const Entry* find(std::string_view handle);
};

}  // namespace bl
