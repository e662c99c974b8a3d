// Interface values tween on the engine clock: fades and anchored moves.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace bl {
namespace {

// Starts fades and moves on nodes under the fixture's canvas, advances the engine by hand in steps
// of a sixtieth of a second, and reads the values back. No real time passes, so a tween progresses
// only while runFor is stepping.
class UiTweens : public UiFixture {
protected:
    void runFor(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) engine.step(1.0f / 60);
    }
};

TEST_F(UiTweens, AFadeEndsAtItsAlphaAndFromSetsTheStartAtOnce) {
    Node* arrow = rect("Arrow", canvasNode, {80, 80})->node();
    auto* image = arrow->addComponent<Image>();
    auto* group = arrow->addComponent<CanvasGroup>();
    fadeAlpha(*image, 0.94f, 0.3f).from(0.0f);
    EXPECT_FLOAT_EQ(image->alpha(), 0.0f);
    fadeAlpha(*group, 0.0f, 0.3f);
    EXPECT_TRUE(engine.tweens().isTweening(arrow));
    runFor(0.5f);
    EXPECT_FLOAT_EQ(image->alpha(), 0.94f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

TEST_F(UiTweens, AnAnchoredMoveSurvivesTheLayoutOfEveryFrame) {
    RectTransform* arrow = rect("Arrow", canvasNode, {80, 80}, {0, 50});
    arrow->setAnchors({0.5f, 0}, {0.5f, 0});
    moveAnchored(*arrow, {0, 60}, 0.3f);
    // About half of the 0.3 seconds; the bounds are loose so that the check does not depend on the
    // easing curve.
    runFor(0.15f);
    EXPECT_GT(arrow->anchoredPosition().y, 50.0f);
    EXPECT_LT(arrow->anchoredPosition().y, 60.0f);
    runFor(0.3f);
    EXPECT_FLOAT_EQ(arrow->anchoredPosition().y, 60.0f);
}

TEST_F(UiTweens, AFadeOfARemovedPictureStopsQuietly) {
    Node* shade = rect("ShadeBack", canvasNode, {100, 100})->node();
    auto* image = shade->addComponent<Image>();
    fadeAlpha(*image, 0.0f, 0.3f);
    shade->destroyComponent(image);
    // The image is gone while its fade still has time to run, so the pointer must not be used from
    // here on. Getting through these steps without a crash is the whole check.
    runFor(0.5f);
    SUCCEED();
}

}  // namespace
}  // namespace bl
