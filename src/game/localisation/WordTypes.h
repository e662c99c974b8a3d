// The shapes of the word tables: a text in seven languages, a group of them by key, the rooms' groups by room.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/localisation/LanguageList.h"

namespace bl {

// Element i is the text in language i (LanguageList order). All seven empty means "no words at all".
using WordArray = std::array<std::string, kLanguageCount>;

// Hashes std::string and std::string_view alike, so lookups by a view allocate nothing.
struct WordKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

using WordGroup = std::unordered_map<std::string, WordArray, WordKeyHash, std::equal_to<>>;

// Room asset name ("WorkshopRoom") to that room's word group.
using RoomWordGroups = std::unordered_map<std::string, const WordGroup*, WordKeyHash, std::equal_to<>>;

}  // namespace bl
