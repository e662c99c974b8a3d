// Dates and placeholders as the service records and screens write them.
#include "game/services/ServiceText.h"

#include <cstdio>

#include "game/localisation/LocalDates.h"

namespace bl {

// Turns dates into record text and back, and fills a placeholder in a text. dateText() pads its
// fields with zeros, so 5 March 2026 at 9:07 becomes "2026-03-05 09:07"; seconds are dropped and
// come back as 0. The two shown functions parse the record first and ask for a localised date only
// when that succeeds.
std::string dateText(const DeviceTime& time) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", time.year, time.month, time.day, time.hour,
                  time.minute);
    return text;
}

std::optional<DeviceTime> parseDateText(std::string_view text) {
    // Exactly "YYYY-MM-DD HH:MM".
    constexpr std::string_view shape = "0000-00-00 00:00";
    if (text.size() != shape.size()) return std::nullopt;
    for (size_t at = 0; at < shape.size(); ++at) {
        const bool digit = text[at] >= '0' && text[at] <= '9';
        // A '0' in the shape stands for any digit and other characters for themselves: "2026/01/15
        // 12:00" fails at index 4.
        if (shape[at] == '0' ? !digit : text[at] != shape[at]) return std::nullopt;
    }
    // Needs no checks of its own, since the shape test has proved these positions to be digits.
    const auto number = [text](size_t from, size_t count) {
        int value = 0;
        for (size_t at = from; at < from + count; ++at) value = value * 10 + (text[at] - '0');
        return value;
    };
    DeviceTime time;
    time.year = number(0, 4);
    time.month = number(5, 2);
    time.day = number(8, 2);
    time.hour = number(11, 2);
    time.minute = number(14, 2);
    time.second = 0;
    // Hour and minute need no lower bound, as digits alone cannot give a negative number.
    if (time.month < 1 || time.month > 12 || time.day < 1 || time.day > 31 || time.hour > 23 || time.minute > 59)
        return std::nullopt;
    return time;
}

std::string shownDay(const std::string& recorded, int language) {
    const std::optional<DeviceTime> time = parseDateText(recorded);
    return time ? localDate(*time, languageOfIndex(language)) : recorded;
}

std::string shownDayAndTime(const std::string& recorded, int language) {
    const std::optional<DeviceTime> time = parseDateText(recorded);
    return time ? localDateTime(*time, languageOfIndex(language)) : recorded;
}

std::string withValue(std::string format, const std::string& value) {
    // A format without "{0}" comes back unchanged, and a "{0}" inside value is not filled in turn.
    if (const size_t at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, value);
    return format;
}

}  // namespace bl
