// Reading an object's wall, kind and short name from its name.
#include <gtest/gtest.h>

#include "game/rooms/RoomProperties.h"
#include "game/rooms/RoomZoomProperties.h"

namespace bl {
namespace {

// Checks how an object's name is split into Staf, Side and Name, and what a new zoom request holds
// before anyone fills it in.
TEST(RoomPropertiesTest, NamesAreReadAsKindSideAndShortName) {
    struct Case {
        const char* name;
        const char* staf;
        const char* side;
        const char* shortName;
    };
    // In i_C__Chair the kind is character 0, the side characters 2 and 3, and the short name
    // starts at 5. ab_c_ has nothing left for a short name, so it falls back to x, C_ and the
    // whole name.
    for (Case c : {Case{"i_C__Chair", "i", "C_", "Chair"}, Case{"p_B__WorkPlace", "p", "B_", "WorkPlace"},
                   Case{"iXFR_Lamp", "i", "FR", "Lamp"}, Case{"TraceToCourtyard", "x", "C_", "TraceToCourtyard"},
                   Case{"ab_c_", "x", "C_", "ab_c_"}, Case{"w_Q__Odd", "w", "Q_", "Odd"}}) {
        RoomProperties p;
        // Set to false first, so a parse that switched it on would show.
        p.Enable = false;
        p.parseNameProperties(c.name);
        EXPECT_EQ(p.Staf, c.staf) << c.name;
        EXPECT_EQ(p.Side, c.side) << c.name;
        EXPECT_EQ(p.Name, c.shortName) << c.name;
        EXPECT_FALSE(p.Enable) << "parsing leaves Enable alone";
    }
}

TEST(RoomPropertiesTest, ANewZoomRequestShowsTheBackButtonAndNoArrows) {
    RoomZoomProperties z;
    EXPECT_TRUE(z.showBackButton);
    EXPECT_FALSE(z.showArrowButton);
    EXPECT_EQ(static_cast<int>(ROOM_ZOOM_Y_OFFSET::TO_TOP), -35);
}

}  // namespace
}  // namespace bl
