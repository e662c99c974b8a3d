// The in-game controls: arrows that show and hide once per request pair, the room-name banner's own
// timer, the hint button's highlight and its first tap, and taps that count only in the right state.
#include <string>

#include "InterfaceFixture.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/RoomLogicKey.h"
#include "game/ui/NodeAlpha.h"

namespace bl {
namespace {

// Calls the show, hide and tap methods of the controls, lets time run and reads positions, alpha
// and visibility from the scene. Several tests repeat or reverse a request while an animation or
// timer is still running, where a restarted tween or a leftover hide would show as a wrong
// position or a vanished button. Others check how the game state and a trigger in GameModel decide
// what a tap does.
class Controls : public InterfaceFixture {
protected:
    glm::vec2 place(const char* name) { return find(name)->getComponent<RectTransform>()->anchoredPosition(); }
    float alpha(const char* name) { return nodeAlpha(*find(name)); }
    // The light is switched through its Image's enabled flag, so neither its alpha nor the node's
    // active state tells whether it is on.
    bool highlightOn() { return find("HintLightTutorial")->getComponent<Image>()->enabled(); }
};

TEST_F(Controls, TheArrowsSlideOutwardGrowAndFadeIn) {
    controls->ShowArrowButtons(0.0f);
    EXPECT_TRUE(shown("ArrowLeftButton"));
    EXPECT_TRUE(shown("ArrowRightButton"));
    wait(0.5);
    EXPECT_NEAR(place("ArrowLeftButton").x, -360.0f, 0.01f);
    EXPECT_NEAR(place("ArrowRightButton").x, 360.0f, 0.01f);
    EXPECT_NEAR(find("ArrowLeftButton")->localScale().y, 0.5f, 1e-4f);
    EXPECT_NEAR(alpha("ArrowRightButton"), 0.94f, 1e-4f);
}

TEST_F(Controls, ASecondShowOfTheArrowsDoesNotRestartTheirAnimation) {
    controls->ShowArrowButtons(0.0f);
    wait(0.3);
    controls->ShowArrowButtons(0.0f);
    frame();
    // One frame after the second call, a restarted slide would still be near -300.
    EXPECT_LT(place("ArrowLeftButton").x, -350.0f) << "not sent back to -300";
    wait(0.1);
    EXPECT_FALSE(engine().tweens().isTweening(find("ArrowLeftButton"))) << "finished on the first show's time";
}

TEST_F(Controls, HidingTheArrowsAndShowingThemAtOnceLeavesThemShown) {
    controls->ShowArrowButtons(0.0f);
    wait(0.5);
    controls->HideArrowButtons(0.0f);
    wait(0.1);
    controls->ShowArrowButtons(0.0f);
    // Long enough for the switch-off at the end of the interrupted fade to strike if it were still
    // pending.
    wait(0.6);
    EXPECT_TRUE(shown("ArrowLeftButton"));
    EXPECT_TRUE(shown("ArrowRightButton"));
    EXPECT_NEAR(alpha("ArrowLeftButton"), 0.94f, 1e-4f);
}

TEST_F(Controls, HiddenArrowsAreSwitchedOffWhenTheirFadeEnds) {
    controls->ShowArrowButtons(0.0f);
    wait(0.5);
    controls->HideArrowButtons(0.2f);
    wait(0.4);
    EXPECT_TRUE(shown("ArrowLeftButton")) << "still fading";
    wait(0.2);
    EXPECT_FALSE(shown("ArrowLeftButton"));
    EXPECT_FALSE(shown("ArrowRightButton"));
    // The arrows leave outward, past their resting place at -360, and do not return to -300.
    EXPECT_NEAR(place("ArrowLeftButton").x, -440.0f, 0.01f);
}

TEST_F(Controls, TheBackButtonShowsAndHidesOncePerRequest) {
    controls->ShowBackButton();
    wait(0.5);
    EXPECT_NEAR(place("BackButton").y, -20.0f, 0.01f);
    controls->ShowBackButton();
    frame();
    // Read after a single frame, since a restarted slide would have reached -20 again later and
    // gone unnoticed.
    EXPECT_NEAR(place("BackButton").y, -20.0f, 0.01f) << "not sent back to its start";
    controls->HideBackButton();
    wait(0.3);
    EXPECT_NEAR(place("BackButton").y, -100.0f, 0.01f);
    EXPECT_FALSE(controls->isBackButtonShown);
}

TEST_F(Controls, ASecondRoomNameWithinItsTimeRestartsTheBannerTimer) {
    controls->ShowRoomName("Workshop");
    wait(2.0);
    controls->ShowRoomName("Courtyard");
    EXPECT_EQ(find("RoomNameText")->getComponent<Text>()->text(), "Courtyard");
    // This is 3 s after the first name, when its own hide would already have moved the banner. The
    // next check comes 2.8 s after the second name.
    wait(1.0);
    EXPECT_NEAR(place("RoomNameComponent").y, -55.0f, 0.01f) << "the first hide was cancelled";
    wait(1.8);
    EXPECT_NEAR(place("RoomNameComponent").y, 50.0f, 0.01f) << "hidden 2.4 s after the second name";
}

TEST_F(Controls, TheHintHighlightBlinksInANewGameUntilTheButtonIsTapped) {
    controls->ShowHintButton();
    wait(0.05);
    // The later samples are compared with this one, so the test does not depend on whether the
    // blinking starts lit or dark.
    const bool before = highlightOn();
    wait(0.6);
    EXPECT_NE(highlightOn(), before);
    wait(0.6);
    EXPECT_EQ(highlightOn(), before);

    controls->onHintTap();
    EXPECT_TRUE(GameModel::Instance().GetRoomTrigger(RoomLogicKey::FIRST_START_GAME));
    EXPECT_FALSE(highlightOn());
    wait(1.3);
    EXPECT_FALSE(highlightOn());
    // The tap above opened this page, and it is closed so that the test does not end with a panel
    // open.
    menu->HideComponent();  // the tutorial page
    frame();
}

TEST_F(Controls, NoHighlightOnceTheHintButtonWasTappedInThisGame) {
    // Set directly in the model without any tap, which shows that the trigger alone keeps the
    // highlight off.
    GameModel::Instance().SetRoomTrigger(RoomLogicKey::FIRST_START_GAME, true);
    controls->ShowHintButton();
    wait(1.3);
    EXPECT_FALSE(highlightOn());
}

TEST_F(Controls, TheFirstHintTapOpensTheTutorialPageAndLaterTapsTheHintList) {
    controls->onHintTap();
    EXPECT_EQ(top(), "SingleHintPanel");
    menu->HideComponent();
    wait(0.5);
    controls->onHintTap();
    EXPECT_EQ(top(), "HintsPanel");
    menu->HideComponent();
    frame();
}

TEST_F(Controls, ButtonTapsCountOnlyInTheirGameStates) {
    GameState::SetCurrentState(GameStates::Animation);
    controls->onHintTap();
    controls->onMainMenuTap();
    EXPECT_EQ(top(), "none");
    // An ignored tap does not use up the first one: the trigger stays unset, so the next tap that
    // counts can still open the tutorial page.
    EXPECT_FALSE(GameModel::Instance().GetRoomTrigger(RoomLogicKey::FIRST_START_GAME));

    GameState::SetCurrentState(GameStates::EndGame);
    controls->onHintTap();
    EXPECT_EQ(top(), "none");
    controls->onMainMenuTap();
    EXPECT_EQ(top(), "MineMenuPanel") << "the settings open at the end of the game too";
}

}  // namespace
}  // namespace bl
