// Dates and placeholders as the service records and screens write them.
#include "game/services/ServiceText.h"

#include <cstdio>

namespace bl {

std::string dateText(const DeviceTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", time.year, time.month, time.day, time.hour,
                  time.minute);
    return text;
}

std::string withValue(std::string format, const std::string& value) {
    if (const size_t at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, value);
    return format;
}

}  // namespace bl
