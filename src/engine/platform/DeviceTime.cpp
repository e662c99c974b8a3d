/*
 * Converts between calendar fields and seconds since 1970, both in local time, by way of a day
 * count. plusSeconds() goes through that count, so carries into days, months and leap years need
 * no handling of their own.
 */
#include "engine/platform/DeviceTime.h"

#include <cmath>

namespace bl {
namespace {
// Days since 1970-01-01 for a civil date (proleptic Gregorian).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last: 2024-02-29 becomes day 365,
    // counted from 0, of year 2023.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
}  // namespace

int64_t DeviceTime::epochSeconds() const {
    return daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 +
           minute * 60 + second;
}

DeviceTime DeviceTime::fromEpochSeconds(int64_t seconds) {
    // Rounds down rather than toward zero, so rest is never negative: -1 gives day -1 and rest
    // 86399, which is 1969-12-31 23:59:59.
    int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    int64_t rest = seconds - days * 86400;
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    DeviceTime t;
    // January and February belong to the March-based year before, so they get one year added back.
    t.year = static_cast<int>(y + (m <= 2));
    t.month = static_cast<int>(m);
    t.day = static_cast<int>(d);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

DeviceTime DeviceTime::plusSeconds(double seconds) const {
    // Fractions round down: 0.9 adds nothing and -0.5 takes off a whole second.
    return fromEpochSeconds(epochSeconds() + static_cast<int64_t>(std::floor(seconds)));
}

}  // namespace bl
