// The room base: what registration gives the room's objects, finding and showing objects by name, the
// animator operations, and the guards on the road of a tap.
#include "RoomViewFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/input/Finger.h"
#include "engine/input/Selectable.h"
#include "engine/render/Camera.h"

namespace bl {
namespace {

// Works on the small test room, entered at once before each test, and calls its script directly or
// sends real taps through the camera. Results are read from the objects' properties, the room's
// animator, the script's list of completions and the game state stack. Several cases push a state
// by hand and step back afterwards, so that the next check starts from the room state again.
class RoomBaseTest : public RoomViewFixture {
protected:
    void SetUp() override { enterAtOnce(); }

    // Taps the object where the camera shows it.
    void tapOn(const std::string& name) {
        // The tap goes to the node's position as projected by the camera, so the object must be in
        // view and not covered at that point.
        const glm::vec3 screen = Camera::main()->worldToScreenPoint(object(name)->position());
        runner.tap({screen.x, screen.y});
    }
};

TEST_F(RoomBaseTest, EveryObjectButTheSkippedOnesGetsPropertiesAndOnlyItemsAndPlacesAreSelectable) {
    struct Case {
        const char* name;
        bool properties, selectable;
    };
    // The prefix alone does not decide: the lid begins with i_ like the table yet is not
    // selectable, and Glow has no prefix but still gets properties. Decor and the skip marker get
    // neither.
    for (Case c : {Case{"w_F__Wall", true, false}, Case{"i_C__Table", true, true}, Case{"p_B__BackPlace", true, true},
                   Case{"i_B__TakeBoxKey", true, true}, Case{"i_C__BoxLid", true, false}, Case{"Glow", true, false},
                   Case{"Decor", false, false}, Case{"i_F__SkipMarker", false, false}}) {
        Node* n = object(c.name);
        ASSERT_NE(n, nullptr) << c.name;
        EXPECT_EQ(n->getComponent<RoomProperties>() != nullptr, c.properties) << c.name;
        EXPECT_EQ(n->getComponent<Selectable>() != nullptr, c.selectable) << c.name;
    }
    const RoomProperties* lamp = object("i_FR_Lamp")->getComponent<RoomProperties>();
    // The name is split at its underscores: i_FR_Lamp yields the side FR and the name Lamp.
    EXPECT_EQ(lamp->Side, "FR");
    EXPECT_EQ(lamp->Name, "Lamp");
    EXPECT_TRUE(object("i_C__Table")->getComponent<Selectable>()->deselectOnFingerUp);
    // The number belongs to the whole test room, so adding or removing a selectable object there
    // changes it.
    EXPECT_EQ(script()->selectableList.size(), 23u);
}

TEST_F(RoomBaseTest, FindingByNameSeesBelowHiddenParentsButNeverBelowASkip) {
    // The cupboard must be hidden at this point, or finding the key inside it would prove nothing
    // about hidden parents.
    ASSERT_FALSE(object("w_B__Cupboard")->activeSelf());
    EXPECT_EQ(script()->FindObjectByName("i_B__TakeBoxKey"), object("i_B__TakeBoxKey"));
    EXPECT_EQ(script()->FindObjectByName("i_F__SkipMarker"), nullptr);
    // The second argument limits the search to one branch: Glow is found under the lamp and not
    // under the box.
    EXPECT_EQ(script()->FindObjectByName("Glow", object("i_FR_Lamp")), object("Glow"));
    EXPECT_EQ(script()->FindObjectByName("Glow", object("i_C__Box")), nullptr);
    EXPECT_EQ(script()->FindObjectByName("i_C__Nothing"), nullptr);
}

TEST_F(RoomBaseTest, ShowingByNameGoesThroughTheEnableFlagAndAMissingNameChangesNothing) {
    script()->SetEnableByName("w_B__Cupboard", true);
    // Turning the view is what applies the flag to the node. The key then becomes active in the
    // hierarchy because its parent is shown.
    view->SetRoomRotation(ROOM_ROTATE_POSITIONS::RIGHT);
    EXPECT_TRUE(object("w_B__Cupboard")->activeSelf());
    EXPECT_TRUE(object("i_B__TakeBoxKey")->activeInHierarchy());
    // An unknown name, a null node and a node without properties must each pass quietly.
    script()->SetEnableByName("i_C__Nothing", false);
    script()->SetEnableItem(nullptr, false);
    script()->SetEnableItem(object("i_F__SkipMarker"), false);
    EXPECT_TRUE(object("i_F__SkipMarker")->activeSelf()) << "an object without properties is left alone";
}

TEST_F(RoomBaseTest, TheAnimatorOperationsDriveTheRoomsAnimatorAndIgnoreEmptyNames) {
    TestRoomLogic& room = *script();
    Animator* animator = room.node()->getComponent<Animator>();
    room.SwitchAnimationBool("LampState");
    EXPECT_TRUE(animator->GetBool("LampState"));
    // The second switch brings the flag back to false, which shows that it toggles and does not
    // merely set.
    room.SwitchAnimationBool("LampState");
    EXPECT_FALSE(animator->GetBool("LampState"));
    room.SetAnimationBool("LampState", true);
    EXPECT_TRUE(animator->GetBool("LampState"));
    room.PlayAnimation("", false);
    room.TrigAnimation("");
    room.NextStepAnimation("");

    room.PlayAnimation("OpenBox", true);
    // Angles are read here in the range up to 360, so 290 is the same pose as -70.
    EXPECT_NEAR(object("i_C__BoxLid")->localEulerAngles().x, 290.0f, 0.01f) << "the end pose at once";
    // The extra frame gives a wrongly fired clip event time to arrive before the list is checked.
    frame();
    EXPECT_TRUE(room.completions.empty()) << "a jump to the end fires none of the clip's events";
}

TEST_F(RoomBaseTest, AClipReportsItsEndToTheRoomScriptByName) {
    TestRoomLogic& room = *script();
    room.PlayAnimation("OpenBox", false);
    // PlayAnimation pushes no state itself, so the test pushes one for the completion to pop,
    // leaving RoomState on top.
    GameState::SetCurrentState(GameStates::Animation);
    wait(0.7);
    ASSERT_EQ(room.completions.size(), 1u);
    EXPECT_EQ(room.completions[0], "OpenBox");
    EXPECT_TRUE(GameModel::Instance().GetRoomTrigger("WorkshopRedButtonBoxOpen"));
    EXPECT_EQ(GameState::CurrentState(), GameStates::RoomState) << "the completion row popped the state";
}

TEST_F(RoomBaseTest, AHeldAnimationHoldsTheRoomOnlyWhenItPlaysAndNeverForever) {
    TestRoomLogic& room = *script();
    // The capture has to exist before the calls, since the warnings they write are part of what is
    // checked.
    LogCapture log;
    EXPECT_FALSE(room.PlayHeld("NoSuchState"));
    EXPECT_EQ(GameState::CurrentState(), GameStates::RoomState) << "nothing played, nothing held";
    EXPECT_TRUE(log.contains("no animation \"NoSuchState\""));

    // The lamp's clip reports no end: the hold is released a while after the clip, with a warning.
    ASSERT_TRUE(room.PlayHeld("LampOn"));
    EXPECT_EQ(GameState::CurrentState(), GameStates::Animation);
    wait(1.0);
    EXPECT_EQ(GameState::CurrentState(), GameStates::Animation) << "held while it may still report";
    // Six seconds have now passed since the start, so the release falls somewhere between 1 s and
    // 6 s.
    wait(5.0);
    EXPECT_EQ(GameState::CurrentState(), GameStates::RoomState);
    EXPECT_TRUE(log.contains("\"LampOn\" never reported its end"));

    // A clip that reports its end is released by its completion, and the watchdog then leaves it be.
    ASSERT_TRUE(room.PlayHeld("OpenBox"));
    wait(0.7);
    EXPECT_EQ(GameState::CurrentState(), GameStates::RoomState);
    // Another state is pushed once the hold has gone. The wait that follows runs past the time at
    // which the lamp's hold was released, so a watchdog still armed would pop the menu here.
    GameState::SetCurrentState(GameStates::MenuState);
    wait(6.0);
    EXPECT_EQ(GameState::CurrentState(), GameStates::MenuState) << "the watchdog pops nobody else's state";
    GameState::BackState();
}

TEST_F(RoomBaseTest, TapsReachTheRoomOnlyInTheRoomStateAndNotBehindTheStartScreen) {
    Animator* animator = script()->node()->getComponent<Animator>();
    GameState::SetCurrentState(GameStates::MenuState);
    tapOn("i_FR_Lamp");
    EXPECT_FALSE(animator->GetBool("LampState"));
    // Back to the room state, so that the start screen alone stands in the way of the next tap.
    GameState::BackState();

    showStartScreen();
    tapOn("i_FR_Lamp");
    EXPECT_FALSE(animator->GetBool("LampState"));
    GameModel::Instance().SetIsFirstStart(false);

    // The same tap now works, which shows that the two before it were stopped by the guards and
    // had not simply missed the lamp.
    tapOn("i_FR_Lamp");
    EXPECT_TRUE(animator->GetBool("LampState"));
}

}  // namespace
}  // namespace bl
