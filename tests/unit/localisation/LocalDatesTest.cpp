// Dates and times written the way each language writes them.
#include <gtest/gtest.h>

#include "game/localisation/LocalDates.h"

namespace bl {
namespace {

// Holds the date and time formats and the saved language index to fixed answers. Each table row
// joins a language and a device time to the two strings that localDate and localDateTime must
// return. English puts the month first, leaves numbers unpadded and uses a 12-hour clock; the
// other languages put the day first, pad to two digits and use 24 hours.
struct DateCase {
    LanguageList language;
    DeviceTime time;
    const char* day;
    const char* dayAndTime;
};

const DeviceTime christmas{2026, 12, 25, 14, 5, 30};
// Single-digit day and month at hour 0: English gives 1/5/2027, 12:09 AM, while Russian pads to
// 05.01.2027, 00:09.
const DeviceTime earlyMorning{2027, 1, 5, 0, 9, 0};
// Hour 12 must stay 12 and turn to PM in English.
const DeviceTime noon{2026, 7, 4, 12, 0, 0};

TEST(LocalDatesTest, EachLanguageWritesTheDayAndTheTimeItsOwnWay) {
    const DateCase cases[] = {
        {LanguageList::English, christmas, "12/25/2026", "12/25/2026, 2:05 PM"},
        {LanguageList::English, earlyMorning, "1/5/2027", "1/5/2027, 12:09 AM"},
        {LanguageList::English, noon, "7/4/2026", "7/4/2026, 12:00 PM"},
        {LanguageList::Russian, christmas, "25.12.2026", "25.12.2026, 14:05"},
        {LanguageList::Russian, earlyMorning, "05.01.2027", "05.01.2027, 00:09"},
        {LanguageList::Deutsch, christmas, "25.12.2026", "25.12.2026, 14:05"},
        {LanguageList::Deutsch, earlyMorning, "05.01.2027", "05.01.2027, 00:09"},
        {LanguageList::French, christmas, "25/12/2026", "25/12/2026 14:05"},
        {LanguageList::French, earlyMorning, "05/01/2027", "05/01/2027 00:09"},
        {LanguageList::Portugues, christmas, "25/12/2026", "25/12/2026, 14:05"},
        {LanguageList::Italian, christmas, "25/12/2026", "25/12/2026, 14:05"},
        {LanguageList::Spanish, christmas, "25/12/2026", "25/12/2026, 14:05"},
        {LanguageList::Spanish, noon, "04/07/2026", "04/07/2026, 12:00"},
    };
    for (const DateCase& c : cases) {
        EXPECT_EQ(localDate(c.time, c.language), c.day) << languageName(c.language);
        EXPECT_EQ(localDateTime(c.time, c.language), c.dayAndTime) << languageName(c.language);
    }
}

TEST(LocalDatesTest, ASavedLanguageIndexOutOfRangeReadsEnglish) {
    EXPECT_EQ(languageOfIndex(2), LanguageList::Deutsch);
    // Seven languages take the indices 0 to 6, so 7 is the first one past the end.
    EXPECT_EQ(languageOfIndex(7), LanguageList::English);
    EXPECT_EQ(languageOfIndex(-1), LanguageList::English);
}

}  // namespace
}  // namespace bl
