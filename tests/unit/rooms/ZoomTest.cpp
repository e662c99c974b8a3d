// Zooming into a place and back out: the guards, the pivot shift that keeps the picture, the turn toward
// the place, the tilt, the state entries and the room script's zoom-back hook.
#include "RoomViewFixture.h"

namespace bl {
namespace {

using P = ROOM_ROTATE_POSITIONS;

// Zooms into places of the test room and back out, checking the picture, the angles and the state
// stack. ZoomArea pushes an Animation entry that is popped when its move ends, and ZoomToDefault
// does the same on the way back. A test therefore waits out one move before asking for the next,
// since a zoom is refused while another is held or the room is turning. The room script's
// zoomBacks list shows when the room is told.
class ZoomTest : public RoomViewFixture {
protected:
    void SetUp() override { enterAtOnce(); }

    // The offsets come in as plain degrees and are cast to the request's enum types, so a test can
    // write 35 directly. An x of 0 asks for no turn toward the place.
    RoomZoomProperties zoomTo(const std::string& place, float factor, int x = 0, int y = 0) {
        RoomZoomProperties zoom;
        zoom.zoomObject = object(place);
        zoom.zoomFactor = factor;
        zoom.xRotation = static_cast<ROOM_ZOOM_X_OFFSET>(x);
        zoom.yRotation = static_cast<ROOM_ZOOM_Y_OFFSET>(y);
        return zoom;
    }
    glm::vec3 worldOf(const std::string& name) const { return object(name)->position(); }
};

TEST_F(ZoomTest, ZoomingBringsThePlaceToTheMiddleAndPopsItsStateWhenTheMoveEnds) {
    // Entering behind the start screen leaves the room near the origin, so the resting place is
    // set by hand.
    room()->setLocalPosition(RoomViewController::ROOM_Y_OFFSET);  // where a room rests after walking in
    const glm::vec3 tableBefore = worldOf("i_C__Table");
    const size_t before = stackSize();
    view->ZoomArea(zoomTo("p_F__FrontPlace", 4));
    EXPECT_TRUE(view->IsZoomed());
    EXPECT_EQ(GameState::CurrentState(), GameStates::Animation);
    EXPECT_FALSE(object("p_F__FrontPlace")->activeSelf()) << "the place is neither drawn nor tapped while zoomed";
    // Compared before any frame has run, so it covers the pivot shift alone and not the move that
    // follows.
    EXPECT_NEAR(glm::distance(tableBefore, worldOf("i_C__Table")), 0.0f, 1e-4f) << "the pivot shift keeps the picture";
    wait(0.95);
    EXPECT_EQ(stackSize(), before);
    EXPECT_NEAR(view->GetRoomScale(), 4.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(worldOf("p_F__FrontPlace"), view->RotationContainer->position()), 0.0f, 1e-3f)
        << "the place is at the pivot the view turns about";
}

TEST_F(ZoomTest, RefusedOnAnItemWhileZoomedAndDuringATurn) {
    view->ZoomArea(zoomTo("i_C__Table", 4));
    EXPECT_FALSE(view->IsZoomed()) << "an Item is no place";

    view->RotateRoom(RoomViewController::TO_RIGHT, false);
    view->ZoomArea(zoomTo("p_R__RightPlace", 4));
    EXPECT_FALSE(view->IsZoomed()) << "not while the room is turning";
    // Long enough for the turn to end; while it runs the next zoom would be refused as well.
    wait(0.7);

    view->ZoomArea(zoomTo("p_R__RightPlace", 4));
    wait(1.0);
    view->ZoomArea(zoomTo("p_B__BackPlace", 6));
    // IsZoomed would be true whichever zoom won, so the place itself is compared.
    EXPECT_EQ(view->zoomPlace.get(), object("p_R__RightPlace")) << "a second zoom while zoomed does nothing";
}

TEST_F(ZoomTest, TheXOffsetTurnsTheRoomTowardThePlace) {
    struct Case {
        P from;
        const char* place;
        int offset;
        float angle;
    };
    // The offset's sign depends on the view: FRONT is 45 - 35 = 10, while the same place from
    // RIGHT is 135 + 35 = 170. From RIGHT toward R_ it is 135 - 45 = 90.
    for (Case c : {Case{P::FRONT, "p_F__FrontPlace", 35, 10}, Case{P::RIGHT, "p_F__FrontPlace", 35, 170},
                   Case{P::RIGHT, "p_R__RightPlace", 45, 90}}) {
        view->SetRoomRotation(c.from);
        view->ZoomArea(zoomTo(c.place, 4, c.offset));
        wait(1.0);
        EXPECT_NEAR(turnAngle(), c.angle, 0.01f) << c.place << " from " << rotatePositionName(c.from);
        view->ZoomToDefault();
        // The zoom-out must end before the next case, whose ZoomArea would otherwise be refused.
        wait(1.0);
        EXPECT_NEAR(turnAngle(), RoomViewController::ROOM_POSITIONS[static_cast<int>(c.from)], 0.01f);
    }
}

TEST_F(ZoomTest, TheYOffsetTiltsTheRigAndZoomingOutRestoresItsRest) {
    view->SetRoomRotation(P::BACK);
    view->ZoomArea(zoomTo("p_B__BackPlace", 6, 0, static_cast<int>(ROOM_ZOOM_Y_OFFSET::TO_TOP)));
    wait(1.0);
    // TO_TOP is -35, which reads as 360 - 35 = 325. The offset replaces the resting tilt of -25;
    // added to it, the angle would read 300.
    EXPECT_NEAR(view->node()->localEulerAngles().x, 325.0f, 0.01f);
    view->ZoomToDefault();
    wait(1.0);
    EXPECT_NEAR(view->node()->localEulerAngles().x, 335.0f, 0.01f) << "the resting tilt is -25 degrees";
}

TEST_F(ZoomTest, ZoomingOutTellsTheRoomAtOnceAndRestoresEverythingWhenTheMoveEnds) {
    view->ZoomArea(zoomTo("p_F__FrontPlace", 4));
    wait(1.0);
    // Taken after the zoom-in has popped its own entry, so the comparison below covers the
    // zoom-out alone.
    const size_t before = stackSize();
    view->ZoomToDefault();
    // No frame has run since the call, so the hook is called inside ZoomToDefault and not when the
    // move ends.
    ASSERT_EQ(script()->zoomBacks.size(), 1u);
    EXPECT_EQ(script()->zoomBacks[0], "p_F__FrontPlace");
    EXPECT_EQ(GameState::CurrentState(), GameStates::Animation);
    EXPECT_TRUE(view->IsZoomed()) << "until the move ends";
    wait(0.95);
    EXPECT_EQ(stackSize(), before);
    EXPECT_FALSE(view->IsZoomed());
    EXPECT_TRUE(object("p_F__FrontPlace")->activeSelf());
    EXPECT_EQ(view->GetRoom()->localPosition(), RoomViewController::ROOM_Y_OFFSET);
    EXPECT_EQ(view->ScaleContainer->localPosition(), glm::vec3(0.0f));
    EXPECT_NEAR(view->GetRoomScale(), 1.0f, 1e-5f);
}

TEST_F(ZoomTest, BehindTheStartScreenTheZoomIsImmediateAndTheWayOutTakesLonger) {
    showStartScreen();
    view->ZoomArea(zoomTo("p_R__RightPlace", 7));
    // Even a zero-length move needs this one step to apply its scale and pop its entry.
    frame();
    EXPECT_NEAR(view->GetRoomScale(), 7.0f, 1e-4f);
    EXPECT_EQ(GameState::CurrentState(), GameStates::RoomState) << "the zero-length move popped its entry";
    view->ZoomToDefault();
    // Elsewhere 1.0 s is enough to zoom out; here the end lies between the samples at 1.0 and 1.25
    // s.
    wait(1.0);
    EXPECT_TRUE(view->IsZoomed()) << "zooming out behind the start screen takes 1.2 s";
    wait(0.25);
    EXPECT_FALSE(view->IsZoomed());
}

TEST_F(ZoomTest, ZoomingOutWhenNotZoomedDoesNothing) {
    const size_t before = stackSize();
    view->ZoomToDefault();
    EXPECT_EQ(stackSize(), before);
    EXPECT_TRUE(script()->zoomBacks.empty());
}

}  // namespace
}  // namespace bl
