// Each language's order of day, month and year, its separators and its clock.
#include "game/localisation/LocalDates.h"

#include <cstdio>

namespace bl {
namespace {

// A day as three numbers in the order and with the separator of format ("%02d.%02d.%04d").
std::string threeNumbers(const char* format, int first, int second, int third) {
    // The format must hold exactly three int conversions, and the caller puts the numbers in
    // matching order. A usual date needs ten characters and the closing zero; snprintf cuts longer
    // output to the buffer.
    char text[32];
    std::snprintf(text, sizeof text, format, first, second, third);
    return text;
}

// "2:05 PM", "12:30 AM".
std::string twelveHourTime(const DeviceTime& time) {
    char text[32];
    // The remainder by 12 turns 14 into 2, but gives 0 for both midnight and noon, which the clock
    // writes as 12. So 0:30 becomes "12:30 AM" and 12:05 becomes "12:05 PM".
    std::snprintf(text, sizeof text, "%d:%02d %s", time.hour % 12 == 0 ? 12 : time.hour % 12, time.minute,
                  time.hour < 12 ? "AM" : "PM");
    return text;
}

// "14:05", "09:03".
std::string dayTime(const DeviceTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", time.hour, time.minute);
    return text;
}

}  // namespace

LanguageList languageOfIndex(int index) {
    // The check comes before the cast because the value later serves as an array index. 6 gives
    // Spanish, while -1 and 7 give English.
    return index >= 0 && index < static_cast<int>(kLanguageCount) ? static_cast<LanguageList>(index)
                                                                  : LanguageList::English;
}

std::string localDate(const DeviceTime& time, LanguageList language) {
    // 5 March 2026 reads "3/5/2026" in English, "05.03.2026" in Russian and "05/03/2026" in
    // French. The languages that break share the return below, which also catches a value outside
    // the enum.
    switch (language) {
        case LanguageList::English:
            return threeNumbers("%d/%d/%04d", time.month, time.day, time.year);
        case LanguageList::Russian:
        case LanguageList::Deutsch:
            return threeNumbers("%02d.%02d.%04d", time.day, time.month, time.year);
        case LanguageList::French:
        case LanguageList::Portugues:
        case LanguageList::Italian:
        case LanguageList::Spanish:
            break;
    }
    return threeNumbers("%02d/%02d/%04d", time.day, time.month, time.year);
}

std::string localDateTime(const DeviceTime& time, LanguageList language) {
    switch (language) {
        case LanguageList::English:
            return localDate(time, language) + ", " + twelveHourTime(time);
        case LanguageList::French:
            return localDate(time, language) + " " + dayTime(time);
        // A language added to the enum lands here, with a comma and the 24-hour clock.
        default:
            return localDate(time, language) + ", " + dayTime(time);
    }
}

}  // namespace bl
