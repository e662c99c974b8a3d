// Walking from one room into the next: the old room leaves and is destroyed, the new one arrives from the
// opposite side, input waits for it, and each change leaves two entries on the state stack.
#include "RoomViewFixture.h"

namespace bl {
namespace {

using P = ROOM_ROTATE_POSITIONS;

// Drives room changes through the view controller and samples them at chosen moments of simulated
// time. Each test starts in WorkshopRoom facing FRONT, entered behind the start screen so that no
// walk-in has to be waited out. A change renames and later destroys the old room, so room() is
// asked again afterwards for the new one. The checks also read the shared GameModel and GameState,
// whose stack decides whether the next change is accepted.
class RoomChangeTest : public RoomViewFixture {
protected:
    void SetUp() override { enterAtOnce(); }
};

TEST_F(RoomChangeTest, TheOldRoomLeavesTheNewOneArrivesAndInputWaitsForIt) {
    // A Handle and not a raw pointer, because get() must turn null once the node is destroyed.
    Handle<Node> old = room();
    const glm::vec3 oldStart = old->localPosition();
    view->ChangeRoom("CourtyardRoom", "L_");
    EXPECT_EQ(GameModel::Instance().CurrentRoom(), "CourtyardRoom");
    EXPECT_EQ(old->name(), "roomRIP") << "so lookups by name find only the new room";
    ASSERT_NE(room(), nullptr);
    EXPECT_EQ(room()->name(), "CourtyardRoom");
    EXPECT_EQ(room()->parent(), view->ScaleContainer.get());
    EXPECT_EQ(GameState::CurrentState(), GameStates::Animation);
    EXPECT_NEAR(room()->localPosition().x, 25.0f, 1e-3f) << "the new room waits on the side opposite the door";
    EXPECT_NEAR(room()->localScale().x, 0.9f, 1e-5f);

    // The three waits add up to 0.15, 1.05 and 1.55 s, so each sample falls just before or just
    // after a step of the change.
    wait(0.15);
    EXPECT_EQ(old->localPosition(), oldStart) << "the old room starts leaving after 0.2 s";
    wait(0.9);
    EXPECT_EQ(old.get(), nullptr) << "destroyed when its 0.8 s move ends, 1.0 s after the change began";
    EXPECT_EQ(GameState::CurrentState(), GameStates::Animation);
    wait(0.5);
    EXPECT_EQ(GameState::CurrentState(), GameStates::RoomState) << "the new room has arrived at 1.5 s";
    EXPECT_EQ(room()->localPosition(), RoomViewController::ROOM_Y_OFFSET);
    EXPECT_NEAR(room()->localScale().x, 1.0f, 1e-5f);
}

TEST_F(RoomChangeTest, EachChangeLeavesAnAnimationAndARoomStateEntry) {
    const size_t before = stackSize();
    for (const char* next : {"CourtyardRoom", "WorkshopRoom", "CourtyardRoom"}) {
        view->ChangeRoom(next, "B_");
        // Outlasts the 1.5 s change. A change asked for outside RoomState is refused, so a shorter
        // wait would drop the next one and spoil the count.
        wait(1.6);
    }
    // Three changes with two entries each give 6: a change pushes RoomState on top of its
    // Animation entry and does not pop it.
    EXPECT_EQ(stackSize(), before + 6);
    const auto& stack = GameState::stack();
    EXPECT_EQ(stack[stack.size() - 2], GameStates::Animation);
    EXPECT_EQ(GameState::CurrentState(), GameStates::RoomState);
}

TEST_F(RoomChangeTest, TheViewCarriesOverUnlessTheChangeNamesOne) {
    view->SetRoomRotation(P::BACK);
    view->ChangeRoom("CourtyardRoom", "F_");
    EXPECT_EQ(view->GetRoomRotationPos(), P::BACK);
    wait(1.6);
    view->ChangeRoom("WorkshopRoom", P::RIGHT);
    EXPECT_EQ(view->GetRoomRotationPos(), P::RIGHT);
    EXPECT_FALSE(object("i_F__Screwdrive")->activeSelf()) << "visibility is applied to the new room at once";
}

TEST_F(RoomChangeTest, RefusedWhileZoomedAndOutsideTheRoomState) {
    RoomZoomProperties zoom;
    zoom.zoomObject = object("p_F__FrontPlace");
    zoom.zoomFactor = 4;
    view->ZoomArea(zoom);
    // Lets the zoom's Animation entry pop, so that the refusal below comes from the zoom and not
    // from the state.
    wait(1.0);
    view->ChangeRoom("CourtyardRoom", "L_");
    EXPECT_EQ(room()->name(), "WorkshopRoom");
    view->ZoomToDefault();
    // The zoom-out has to finish too, or the ShadeState refusal could not be told from the zoomed
    // one.
    wait(1.0);

    GameState::SetCurrentState(GameStates::ShadeState);
    view->ChangeRoom("CourtyardRoom", "L_");
    EXPECT_EQ(room()->name(), "WorkshopRoom");
}

TEST_F(RoomChangeTest, BehindTheStartScreenTheChangeIsImmediateAndPushesNothing) {
    Handle<Node> old = room();
    const size_t before = stackSize();
    showStartScreen();
    view->ChangeRoom("CourtyardRoom", "L_");
    frame();
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_EQ(stackSize(), before);
    EXPECT_NEAR(glm::length(room()->localPosition()), 0.0f, 1e-5f) << "the room stays where it was placed";
}

TEST_F(RoomChangeTest, EveryRoomAsksForItsBackdropAfterItsDelay) {
    wait(0.3);
    EXPECT_EQ(backgrounds->currentBackground->name(), "WorkshopRoomBack");
    view->ChangeRoom("CourtyardRoom", "L_");
    // The samples at 0.1 s and 0.25 s after the change put the new room's delay between those two
    // times.
    wait(0.1);
    EXPECT_EQ(backgrounds->currentBackground->name(), "WorkshopRoomBack");
    wait(0.15);
    EXPECT_EQ(backgrounds->currentBackground->name(), "CourtyardRoomBack");
}

}  // namespace
}  // namespace bl
