// The saved record: settings, progress and hint flags, written whole under "gamemodeldata".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/OrderedMap.h"

namespace bl {

struct GameModelData {
    bool soundState = false;
    bool musicState = false;
    bool graphicsState = false;
    int32_t currentLanguage = 0;
    int32_t polybiusBestScore = 0;
    int32_t freeToolPoints = 0;
    std::string currentRoom;
    OrderedMap<std::array<bool, 2>> hintBlockList;  // [0] listed, [1] unlocked
    OrderedMap<bool> roomTriggers;
    std::vector<std::string> inventoryList;

    // The record as JSON text with the saved field names, maps in their order.
    std::string toJson() const;
    // Reads a record; none when the text is not a record. Fields an older version lacked keep their
    // empty values, so the record loads unchanged.
    static std::optional<GameModelData> fromJson(const std::string& text, std::string* error = nullptr);

    bool operator==(const GameModelData&) const = default;
};

}  // namespace bl
