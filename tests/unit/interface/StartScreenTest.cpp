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
    // Tells whether the controls are in place: y is 100 while the button is hidden and 20 once it
    // has slid in.
    float menuButtonY() { return find("MenuButton")->getComponent<RectTransform>()->anchoredPosition().y; }
    Animator* animator() { return startNode->getComponent<Animator>(); }
};

TEST_F(StartScreen, ItIsShownAtLaunchAskingForATap) {
    EXPECT_TRUE(shown("StartScreen"));
    EXPECT_EQ(find("StartScreenText")->getComponent<Text>()->text(), "Tap to continue");
    wait(2.0);
    EXPECT_TRUE(animator()->isInState("Idle")) << "the intro ends in the idle pulse";
}

// Where two pieces of veil of a different depth meet, a seam runs across the room behind the title.
TEST_F(StartScreen, ItsVeilDarkensTheWholeScreenEvenly) {
    // Pairs the box of each active image below the veil with its alpha, which is all that is
    // needed to work out the darkening at a point.
    std::vector<std::pair<WorldBox, float>> pieces;
    find("Veil")->forEachInTree([&pieces](Node& n) {
        if (const Image* image = n.getComponent<Image>(); image && n.activeInHierarchy())
            pieces.emplace_back(worldBoxOf(n), image->color.a);
    });
    ASSERT_FALSE(pieces.empty());
    const WorldBox screen = worldBoxOf(*startNode);
    float first = -1.0f;
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) {
            // Samples the centres of a 9 × 9 grid, from 0.5/9 to 8.5/9 of the screen, so no point
            // falls on the screen's own edge.
            const glm::vec2 at = screen.min + screen.size() * glm::vec2((i + 0.5f) / 9.0f, (j + 0.5f) / 9.0f);
            float covered = 0.0f;  // how much of the room shows through, stacked piece over piece
            // Each piece over the point lets through 1 - alpha of what lies behind it, and the
            // factors multiply in any order. Two pieces of alpha 0.5 let 0.25 through and so cover
            // 0.75, the same as a single piece of 0.75.
            float through = 1.0f;
            for (const auto& [box, alpha] : pieces)
                if (at.x >= box.min.x && at.x <= box.max.x && at.y >= box.min.y && at.y <= box.max.y)
                    through *= 1.0f - alpha;
            covered = 1.0f - through;
            // The negative start value marks the first sample, to which the others are compared; a
            // covered share does not go below 0 for alphas from 0 to 1.
            if (first < 0.0f) first = covered;
            EXPECT_NEAR(covered, first, 1e-3f) << "at " << at.x << ", " << at.y;
        }
    EXPECT_GT(first, 0.5f) << "the room is veiled";
}

// Timed from the tap: the first start still holds at 0.15 s and has ended by 0.25 s, the screen is
// off by 0.75 s, and the controls stand in place at 1.6 s.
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
    // The remaining quarter of the second and then the slide of the controls, with some time to
    // spare.
    wait(0.3 + 0.2 + 0.35);
    EXPECT_NEAR(menuButtonY(), 20.0f, 0.01f);
    EXPECT_TRUE(shown("ArrowLeftButton"));
}

TEST_F(StartScreen, AResetBringsItBackAndHidesTheControls) {
    tapScreen();
    wait(2.0);
    controls->ShowBackButton();
    wait(0.5);
    // The flags and the start screen are checked right after the event, so they have to change
    // within the dispatch; only the slide of the menu button is given time.
    GameEvent::DispatchEvent(GameEvent::ON_RESTART_GAME);
    EXPECT_TRUE(shown("StartScreen"));
    EXPECT_FALSE(controls->isArrowButtonShown);
    EXPECT_FALSE(controls->isBackButtonShown);
    wait(0.5);
    EXPECT_NEAR(menuButtonY(), 100.0f, 0.01f);
    // Half a second after the reset the restart animation may or may not have ended, so both
    // states are accepted here. After another second only Idle is.
    EXPECT_TRUE(animator()->isInState("Restart") || animator()->isInState("Idle"));
    wait(1.0);
    EXPECT_TRUE(animator()->isInState("Idle"));
}

TEST_F(StartScreen, ASecondTapDuringTheHideRunsTheSequenceAgainWithoutShowingTheArrowsTwice) {
    tapScreen();
    wait(0.3);
    tapScreen();
    // Counted from the second tap, so 1.35 s have passed since the first. By then both sequences
    // have had their full second to bring the controls.
    wait(1.05);
    EXPECT_TRUE(controls->isArrowButtonShown);
    wait(0.6);
    EXPECT_FALSE(shown("StartScreen"));
    // Two sequences have run, yet the arrow has to end at the same x of -360 and not be moved
    // further by the second.
    EXPECT_NEAR(find("ArrowLeftButton")->getComponent<RectTransform>()->anchoredPosition().x, -360.0f, 0.01f);
}

}  // namespace
}  // namespace bl
