// Asset paths as content writes them ("Rooms/WorkshopRoom"): relative, forward slashes, no extension,
// and never able to leave the assets folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bl {

// Why path is not a valid asset path, or nullopt when it is.
std::optional<std::string> assetPathProblem(std::string_view path);

// The last segment of an asset path ("Rooms/WorkshopRoom" → "WorkshopRoom").
std::string_view assetName(std::string_view path);

}  // namespace bl
