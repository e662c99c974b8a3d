// The raw texts as the translators write them: per group, one list of {key, text} pairs for each language.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/localisation/LanguageList.h"

namespace bl {

struct TextEntry {
    std::string_view key;
    std::string_view text;
};

struct GroupSource {
    std::string_view name;                                         // "WorkshopRoom_words"
    std::array<std::span<const TextEntry>, kLanguageCount> texts;  // in LanguageList order
};

}  // namespace bl
