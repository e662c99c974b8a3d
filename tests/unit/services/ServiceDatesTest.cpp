// The service records keep dates as "2026-01-15 12:00"; the screens show them in the player's language, and a
// record's text that is not such a date as it is.
#include <gtest/gtest.h>

#include "game/services/ServiceText.h"

namespace bl::testing {
namespace {

TEST(ServiceDatesTest, ARecordedDateComesBackAsItWasWritten) {
    const DeviceTime time{2026, 12, 25, 14, 5, 0};
    const std::optional<DeviceTime> read = parseDateText(dateText(time));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->epochSeconds(), time.epochSeconds());
}

TEST(ServiceDatesTest, TextsThatAreNotARecordedDateAreShownAsTheyAre) {
    for (const char* text : {"", "2026-12-25", "2026-12-25 14:05:00", "2026-13-25 14:05", "2026-12-25 24:00",
                             "2026/12/25 14:05", "yesterday", "2026-12-2x 14:05"}) {
        EXPECT_FALSE(parseDateText(text).has_value()) << text;
        EXPECT_EQ(shownDay(text, 2), text);
        EXPECT_EQ(shownDayAndTime(text, 2), text);
    }
}

TEST(ServiceDatesTest, TheScreensShowTheDayOrTheDayAndTimeInTheLanguage) {
    EXPECT_EQ(shownDay("2026-12-25 14:05", 0), "12/25/2026");
    EXPECT_EQ(shownDay("2026-12-25 14:05", 2), "25.12.2026");
    EXPECT_EQ(shownDayAndTime("2026-12-25 14:05", 3), "25/12/2026 14:05");
    EXPECT_EQ(shownDayAndTime("2026-12-25 14:05", 99), "12/25/2026, 2:05 PM");
}

}  // namespace
}  // namespace bl::testing
