// Turning the room between its four views: the walls in view, the dip and the timing of a turn, and a
// second turn asked for while one is running.
#include "RoomViewFixture.h"

namespace bl {
namespace {

using P = ROOM_ROTATE_POSITIONS;

// Turns the room from FRONT, which is 45 degrees, and samples the turn while it runs. RotateRoom
// changes the logical position at once, while the angle, the dip and the visible walls follow over
// time unless the turn is fast. SetRoomRotation is used where only the resulting view matters.
// Whether a turn is accepted depends on the shared GameState and on the zoom.
class TurningTest : public RoomViewFixture {
protected:
    void SetUp() override { enterAtOnce(); }
    // The name must exist in the test room, because the lookup is dereferenced directly; hidden
    // objects are found as well.
    bool shown(const std::string& name) const { return object(name)->activeSelf(); }
};

TEST_F(TurningTest, OnlyTheObjectsOfTheWallsInViewAreShown) {
    struct Case {
        P view;
        const char* shownObject;
        const char* hiddenObject;
    };
    // FRONT shows F_, R_ and FR, so the FR lamp is visible and the BL flask is not. Each case
    // pairs a corner that is in view with an object from outside it.
    for (Case c :
         {Case{P::FRONT, "i_FR_Lamp", "i_BL_TakeWaterFlask"}, Case{P::RIGHT, "i_BR_KeyFromBluebox", "i_F__Screwdrive"},
          Case{P::BACK, "i_BL_TakeWaterFlask", "i_R__Lock"}, Case{P::LEFT, "i_FL_TakePolibiusCart", "i_B__NeonSign"}}) {
        view->SetRoomRotation(c.view);
        EXPECT_TRUE(shown(c.shownObject)) << rotatePositionName(c.view);
        EXPECT_FALSE(shown(c.hiddenObject)) << rotatePositionName(c.view);
        EXPECT_TRUE(shown("i_C__Table")) << "the middle is in every view";
        EXPECT_TRUE(shown("i_F__SkipMarker")) << "visibility leaves a skipped subtree alone";
    }
}

TEST_F(TurningTest, ADisabledObjectIsHiddenFromEveryView) {
    script()->SetEnableByName("i_C__Table", false);
    // C_ objects are in view from all four positions, so only the disabling can hide the table
    // here.
    for (P v : {P::FRONT, P::RIGHT, P::BACK, P::LEFT}) {
        view->SetRoomRotation(v);
        EXPECT_FALSE(shown("i_C__Table")) << rotatePositionName(v);
    }
}

TEST_F(TurningTest, ATurnDipsTheRoomSwapsTheWallsHalfwayAndEndsAtTheNewAngle) {
    view->RotateRoom(RoomViewController::TO_RIGHT, false);
    EXPECT_EQ(view->GetRoomRotationPos(), P::RIGHT);
    EXPECT_EQ(GameState::CurrentState(), GameStates::RoomState) << "taps stay possible during a turn";
    wait(0.25);
    EXPECT_TRUE(shown("i_F__Screwdrive")) << "the walls swap at the deepest point of the dip";
    EXPECT_LT(view->RotationContainer->localScale().x, 0.95f);
    // The walls are still the old ones at 0.25 s and the new ones at 0.35 s, so the swap lies
    // between the two samples.
    wait(0.1);
    EXPECT_FALSE(shown("i_F__Screwdrive"));
    EXPECT_TRUE(shown("i_BR_KeyFromBluebox"));
    wait(0.3);
    EXPECT_NEAR(turnAngle(), 135.0f, 0.01f);
    EXPECT_NEAR(view->RotationContainer->localScale().x, 1.0f, 1e-4f);
    EXPECT_FALSE(view->IsRotating());
}

TEST_F(TurningTest, ASecondSwipeDuringATurnFinishesItAndTurnsAgain) {
    const size_t before = stackSize();
    view->RotateRoom(RoomViewController::TO_LEFT, false);
    wait(0.2);
    // Asked for 0.2 s into the first turn. Positions step from 0 to 3 and then to 2, which is 315
    // and then 225 degrees.
    view->RotateRoom(RoomViewController::TO_LEFT, false);
    EXPECT_EQ(GameState::CurrentState(), GameStates::Animation);
    wait(0.1);
    EXPECT_NEAR(turnAngle(), 315.0f, 0.01f) << "the running turn completes within 0.1 s";
    wait(0.1);
    EXPECT_EQ(stackSize(), before) << "its Animation entry is popped after 0.15 s";
    wait(0.7);
    EXPECT_EQ(view->GetRoomRotationPos(), P::BACK) << "two views further";
    EXPECT_NEAR(turnAngle(), 225.0f, 0.01f);
}

TEST_F(TurningTest, TurnsAreRefusedOutsideTheRoomStateAndWhileZoomed) {
    GameState::SetCurrentState(GameStates::MenuState);
    view->RotateRoom(RoomViewController::TO_RIGHT, false);
    EXPECT_EQ(view->GetRoomRotationPos(), P::FRONT);
    // Removes MenuState again; otherwise the zoom below would not start from RoomState and the
    // second refusal would prove nothing about zooming.
    GameState::BackState();

    RoomZoomProperties zoom;
    zoom.zoomObject = object("p_F__FrontPlace");
    zoom.zoomFactor = 4;
    view->ZoomArea(zoom);
    wait(1.0);
    view->RotateRoom(RoomViewController::TO_RIGHT, false);
    EXPECT_EQ(view->GetRoomRotationPos(), P::FRONT);
}

TEST_F(TurningTest, AFastTurnIsImmediate) {
    // The checks follow with no frame in between, so a fast turn has to finish inside the call.
    view->RotateRoom(RoomViewController::TO_RIGHT, true);
    EXPECT_NEAR(turnAngle(), 135.0f, 0.01f);
    EXPECT_FALSE(view->IsRotating());
    EXPECT_FALSE(shown("i_F__Screwdrive"));
}

}  // namespace
}  // namespace bl
