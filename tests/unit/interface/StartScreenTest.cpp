// The start screen: the tap that hides it and brings the controls one second later, the end of the
// first-start phase, and its return after a reset.
#include "InterfaceFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "game/core/RoomLogicKey.h"
#include "game/ui/StartScreenLogic.h"

namespace bl {
namespace {

class StartScreen : public InterfaceFixture {
protected:
    void tapScreen() { startNode->getComponent<Button>()->click(); }
    float menuButtonY() { return find("MenuButton")->getComponent<RectTransform>()->anchoredPosition().y; }
    Animator* animator() { return startNode->getComponent<Animator>(); }
};

TEST_F(StartScreen, ItIsShownAtLaunchAskingForATap) {
    EXPECT_TRUE(shown("StartScreen"));
    EXPECT_EQ(find("StartScreenText")->getComponent<Text>()->text(), "Tap to continue");
    wait(2.0);
    EXPECT_TRUE(animator()->isInState("Idle")) << "the intro ends in the idle pulse";
}

TEST_F(StartScreen, ATapHidesItEndsTheFirstStartAndBringsTheControlsASecondLater) {
    ASSERT_TRUE(GameModel::Instance().IsFirstStart());
    tapScreen();
    wait(0.15);
    EXPECT_TRUE(GameModel::Instance().IsFirstStart());
    wait(0.1);
    EXPECT_FALSE(GameModel::Instance().IsFirstStart());
    wait(0.5);
    EXPECT_FALSE(shown("StartScreen")) << "switched off by the end of its hide animation";
    EXPECT_FLOAT_EQ(menuButtonY(), 100.0f) << "still waiting in its hidden place";
    wait(0.3 + 0.2 + 0.35);
    EXPECT_NEAR(menuButtonY(), 20.0f, 0.01f);
    EXPECT_TRUE(shown("ArrowLeftButton"));
}

TEST_F(StartScreen, AResetBringsItBackAndHidesTheControls) {
    tapScreen();
    wait(2.0);
    controls->ShowBackButton();
    wait(0.5);
    GameEvent::DispatchEvent(GameEvent::ON_RESTART_GAME);
    EXPECT_TRUE(shown("StartScreen"));
    EXPECT_FALSE(controls->isArrowButtonShown);
    EXPECT_FALSE(controls->isBackButtonShown);
    wait(0.5);
    EXPECT_NEAR(menuButtonY(), 100.0f, 0.01f);
    EXPECT_TRUE(animator()->isInState("Restart") || animator()->isInState("Idle"));
    wait(1.0);
    EXPECT_TRUE(animator()->isInState("Idle"));
}

TEST_F(StartScreen, ASecondTapDuringTheHideRunsTheSequenceAgainWithoutShowingTheArrowsTwice) {
    tapScreen();
    wait(0.3);
    tapScreen();
    wait(1.05);
    EXPECT_TRUE(controls->isArrowButtonShown);
    wait(0.6);
    EXPECT_FALSE(shown("StartScreen"));
    EXPECT_NEAR(find("ArrowLeftButton")->getComponent<RectTransform>()->anchoredPosition().x, -360.0f, 0.01f);
}

}  // namespace
}  // namespace bl
