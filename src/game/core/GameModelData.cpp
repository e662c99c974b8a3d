#include "game/core/GameModelData.h"

#include <nlohmann/json.hpp>

namespace bl {

using ordered_json = nlohmann::ordered_json;

std::string GameModelData::toJson() const {
    ordered_json j;
    j["soundState"] = soundState;
    j["musicState"] = musicState;
    j["graphicsState"] = graphicsState;
    j["currentLanguage"] = currentLanguage;
    j["polybiusBestScore"] = polybiusBestScore;
    j["freeToolPoints"] = freeToolPoints;
    j["currentRoom"] = currentRoom;
    ordered_json hints = ordered_json::object();
    for (const auto& [key, flags] : hintBlockList) hints[key] = {flags[0], flags[1]};
    j["hintBlockList"] = std::move(hints);
    ordered_json triggers = ordered_json::object();
    for (const auto& [key, value] : roomTriggers) triggers[key] = value;
    j["roomTriggers"] = std::move(triggers);
    j["inventoryList"] = inventoryList;
    return j.dump(1, '\t');
}

std::optional<GameModelData> GameModelData::fromJson(const std::string& text, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<GameModelData> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    ordered_json j = ordered_json::parse(text, nullptr, false);
    if (j.is_discarded()) return fail("not valid JSON");
    if (!j.is_object()) return fail("the record is not a JSON object");
    GameModelData d;
    try {
        auto readBool = [&](const char* key, bool& out) {
            if (j.contains(key)) out = j.at(key).get<bool>();
        };
        auto readInt = [&](const char* key, int32_t& out) {
            if (j.contains(key)) out = j.at(key).get<int32_t>();
        };
        readBool("soundState", d.soundState);
        readBool("musicState", d.musicState);
        readBool("graphicsState", d.graphicsState);
        readInt("currentLanguage", d.currentLanguage);
        readInt("polybiusBestScore", d.polybiusBestScore);
        readInt("freeToolPoints", d.freeToolPoints);
        if (j.contains("currentRoom") && !j["currentRoom"].is_null())
            d.currentRoom = j["currentRoom"].get<std::string>();
        if (j.contains("hintBlockList") && !j["hintBlockList"].is_null())
            for (const auto& [key, value] : j["hintBlockList"].items()) {
                if (!value.is_array() || value.size() != 2) return fail("hint " + key + " is not a pair of flags");
                d.hintBlockList.set(key, {value[0].get<bool>(), value[1].get<bool>()});
            }
        if (j.contains("roomTriggers") && !j["roomTriggers"].is_null())
            for (const auto& [key, value] : j["roomTriggers"].items()) d.roomTriggers.set(key, value.get<bool>());
        if (j.contains("inventoryList") && !j["inventoryList"].is_null())
            d.inventoryList = j["inventoryList"].get<std::vector<std::string>>();
    } catch (const std::exception& e) {
        return fail(std::string("a field has the wrong type: ") + e.what());
    }
    if (d.currentLanguage < 0 || d.currentLanguage > 6)
        return fail("currentLanguage is not one of the seven languages");
    return d;
}

}  // namespace bl
