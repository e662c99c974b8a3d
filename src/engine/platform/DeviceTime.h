// The local wall-clock date and time as the device reports it.
#pragma once

#include <cstdint>

namespace bl {

struct DeviceTime {
    int year = 2026, month = 1, day = 1;
    int hour = 12, minute = 0, second = 0;
    // Seconds since 1970-01-01 00:00 local time; used for timers that must survive restarts.
    int64_t epochSeconds() const;
    static DeviceTime fromEpochSeconds(int64_t seconds);
    DeviceTime plusSeconds(double seconds) const;
};

}  // namespace bl
