// How the service records and screens write their values: dates ("2026-01-15 12:00" in the records, the
// player's language's way on screen) and texts with a "{0}" placeholder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DeviceTime.h"

namespace bl {

// The date and time as the records keep them: "2026-01-15 12:00".
std::string dateText(const DeviceTime& time);
// A record's date back, or none when the text is not one.
std::optional<DeviceTime> parseDateText(std::string_view text);
// A record's date on screen in a language (index: LanguageList): the day alone, or the day and the time.
// A text that is not a record's date is shown as it is.
std::string shownDay(const std::string& recorded, int language);
std::string shownDayAndTime(const std::string& recorded, int language);
// format with its first "{0}" replaced by value.
std::string withValue(std::string format, const std::string& value);

}  // namespace bl
