// The one name test of the room tables: an object or animation name "contains" a key.
#pragma once

#include <string_view>

namespace bl {

inline bool nameHasKey(std::string_view name, std::string_view key) { return name.find(key) != std::string_view::npos; }

}  // namespace bl
