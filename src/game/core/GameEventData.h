// The payload of the game's event bus, passed by value to every listener.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace bl {

struct GameEventData {
    int32_t id = 0;
    std::optional<std::string> name;  // may be null
    float count = 0.0f;
    std::shared_ptr<std::map<std::string, std::any>> data;  // may be null

    static GameEventData withId(int32_t id) {
        GameEventData e;
        e.id = id;
        return e;
    }
    static GameEventData withName(std::string name) {
        GameEventData e;
        e.name = std::move(name);
        return e;
    }
};

}  // namespace bl
