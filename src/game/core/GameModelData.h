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

    // Points beyond the tenth earn nothing more; the bar holds nine items.
    static constexpr int32_t maxFreeToolPoints = 10;
    static constexpr size_t maxInventoryItems = 9;
    // A record with more keys in one map, or more values in all, is no record of this game: it has 87
    // triggers and 47 hints.
    static constexpr size_t maxKeysPerMap = 1000;
    static constexpr size_t maxValues = 20000;

    // What reading a record found: why it is refused (error), or what was put right (corrections).
    struct ReadReport {
        std::string error;
        std::vector<std::string> corrections;
    };

    // The record as JSON text with the saved field names, maps in their order.
    std::string toJson() const;
    // Reads a record; none when the text is not a record of this game (not JSON, not an object, a
    // required field missing, far too many keys). Every field is checked: a value of the wrong type, out
    // of range or fractional takes its value from defaults; points are clamped to 0…10, the language to
    // the seven, the inventory to nine distinct known items; unknown trigger and hint keys are dropped.
    // Fields the record lacks in its maps (an older version's fewer keys) stay absent.
    static std::optional<GameModelData> fromJson(const std::string& text, const GameModelData& defaults,
                                                 ReadReport* report = nullptr);

    bool operator==(const GameModelData&) const = default;
};

}  // namespace bl
