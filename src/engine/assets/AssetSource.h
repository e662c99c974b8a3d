// Where asset files come from: the assets folder in the game, a set of texts in tests and fuzzing.
// File names are relative to the assets root and carry their extension ("Rooms/WorkshopRoom.json").
#pragma once

#include <optional>
#include <string>

namespace bl {

class AssetSource {
public:
    virtual ~AssetSource() = default;

    // The file's bytes, or nullopt when there is no such file (or it cannot be read).
    virtual std::optional<std::string> read(const std::string& file) const = 0;
    virtual bool exists(const std::string& file) const = 0;
    // Where the file is or would be, for messages ("assets/Rooms/WorkshopRoom.json").
    virtual std::string locate(const std::string& file) const = 0;
};

}  // namespace bl
