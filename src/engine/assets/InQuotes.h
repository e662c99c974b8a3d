// Names in asset messages are shown in double quotes: object "Room/Door", field "size".
#pragma once

#include <string>
#include <string_view>

namespace bl {

inline std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace bl
