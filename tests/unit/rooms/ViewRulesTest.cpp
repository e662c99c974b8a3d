// The rules of the room view as plain functions: which walls each view shows, where a turn leads, how far
// a zoom turns toward its place, which way a room walks out, and how the camera fits the screen.
#include <gtest/gtest.h>

#include <string>

#include "game/rooms/CameraController.h"
#include "game/rooms/RoomViewController.h"

namespace bl {
namespace {

using P = ROOM_ROTATE_POSITIONS;
using View = RoomViewController;

TEST(ViewRulesTest, EachViewShowsItsTwoWallsAndTheCornerBetweenThem) {
    struct Case {
        P view;
        std::string shown;  // the side codes shown, in the order F_ R_ B_ L_ FL FR BL BR
    };
    const char* sides[] = {"F_", "R_", "B_", "L_", "FL", "FR", "BL", "BR"};
    for (const Case& c : {Case{P::FRONT, "F_ R_ FR "}, Case{P::RIGHT, "R_ B_ BR "}, Case{P::BACK, "B_ L_ BL "},
                          Case{P::LEFT, "F_ L_ FL "}}) {
        std::string shown;
        for (const char* side : sides)
            if (View::isSideInView(side, c.view)) shown += std::string(side) + " ";
        EXPECT_EQ(shown, c.shown) << rotatePositionName(c.view);
    }
}

TEST(ViewRulesTest, TheMiddleAndUnknownSidesAreShownFromEveryView) {
    for (P view : {P::FRONT, P::RIGHT, P::BACK, P::LEFT})
        for (const char* side : {"C_", "Q_", "", "xx"}) EXPECT_TRUE(View::isSideInView(side, view)) << side;
}

TEST(ViewRulesTest, TurnsStepThroughTheViewsClockwiseAndWrapAround) {
    struct Case {
        int from, direction, to;
        float angle;
    };
    for (Case c : {Case{0, View::TO_LEFT, 3, 315}, Case{0, View::TO_RIGHT, 1, 135}, Case{3, View::TO_RIGHT, 0, 45},
                   Case{2, View::TO_LEFT, 1, 135}, Case{1, 7, 1, 135}}) {
        const int to = View::stepPosition(c.from, c.direction);
        EXPECT_EQ(to, c.to) << c.from << " " << c.direction;
        EXPECT_EQ(View::ROOM_POSITIONS[to], c.angle);
    }
}

TEST(ViewRulesTest, AZoomTurnsTowardThePlaceByItsOffset) {
    struct Case {
        const char* side;
        P view;
        int offset;  // degrees, as a zoom request stores them
        float angle;
    };
    for (Case c : {Case{"F_", P::FRONT, 35, 10}, Case{"F_", P::RIGHT, 35, 170}, Case{"R_", P::RIGHT, 45, 90},
                   Case{"B_", P::FRONT, 45, 90}, Case{"L_", P::LEFT, 35, 280}, Case{"FR", P::FRONT, 45, 45},
                   Case{"C_", P::BACK, 35, 225}}) {
        const float angle = View::ROOM_POSITIONS[static_cast<int>(c.view)] +
                            static_cast<float>(View::getRotateOffsetBySide(c.side, c.view) * c.offset);
        EXPECT_EQ(angle, c.angle) << c.side << " from " << rotatePositionName(c.view);
    }
}

TEST(ViewRulesTest, ARoomWalksOutAwayFromTheDoorSide) {
    struct Case {
        const char* side;
        glm::vec3 offset;
    };
    for (Case c : {Case{"F_", {0, 0, -1}}, Case{"L_", {-1, 0, 0}}, Case{"R_", {1, 0, 0}}, Case{"B_", {0, 0, 1}},
                   Case{"C_", {0, 0, 1}}, Case{"FR", {0, 0, 1}}, Case{"BL", {0, 0, 1}}})
        EXPECT_EQ(View::getOffsetBySide(c.side), c.offset) << c.side;
}

TEST(ViewRulesTest, TheCameraKeepsItsSizeOnFourThirdsAndShrinksOnWiderScreens) {
    struct Case {
        float aspect, size;
    };
    for (Case c : {Case{4.0f / 3.0f, 5.4f}, Case{2.0f, 4.5f}, Case{16.0f / 9.0f, 4.8f}, Case{1.0f, 5.8f}})
        EXPECT_NEAR(CameraController::fittedOrthographicSize(c.aspect), c.size, 1e-4f) << c.aspect;
}

}  // namespace
}  // namespace bl
