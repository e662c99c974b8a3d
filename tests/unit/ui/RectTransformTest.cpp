// Rectangles follow their anchors in the canvas, which maps canvas units onto the camera's view.
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace bl {
namespace {

// The tests set anchors, pivots, offsets and sizes, run layout() where placement is needed, and
// check the results in canvas units, world units or screen pixels. The fixture's screen is 1280 by
// 720 and its canvas 1920 by 1080 units, so one unit is 2/3 of a pixel. A rectangle's size is the
// part of the parent its anchors span plus its sizeDelta, and its anchored position runs from the
// anchors to its pivot.
class Rectangles : public UiFixture {};

// Compares each axis on its own, so a failure shows which one is off. World and pixel values pass
// their own tolerance, as the default is meant for canvas units.
void expectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(Rectangles, TheCanvasCoversTheScreenInReferenceUnits) {
    expectNear(canvas->size(), {1920.0f, 1080.0f});
    // 1280 pixels / 1920 units = 2/3, and the height gives the same with 720 / 1080.
    EXPECT_NEAR(canvas->scaleFactor(), 2.0f / 3.0f, 1e-6f);
    // Its corners land on the screen's corners.
    RectTransform* corner = rect("Corner", canvasNode, {0, 0});
    // A rectangle without size, anchored to the top-right corner, marks just that point.
    corner->setAnchors({1, 1}, {1, 1});
    expectNear(pixelAt(*corner->node()), {1280.0f, 720.0f}, 0.01f);
}

TEST_F(Rectangles, OneCanvasUnitCoversTheSameShareOfTheScreenAtAnySize) {
    RectTransform* box = rect("Box", canvasNode, {192.0f, 108.0f});
    // Runs the layout itself on each call, because the canvas has to be fitted again after the
    // screen size changes.
    auto shareOfWidth = [&] {
        layout();
        const glm::vec3 left = box->node()->transformPoint({box->rect().min, 0});
        const glm::vec3 right = box->node()->transformPoint({box->rect().max(), 0});
        return (camera->worldToScreenPoint(right).x - camera->worldToScreenPoint(left).x) / camera->pixelWidth();
    };
    // 192 of 1920 units is a tenth of the width, whatever the number of pixels.
    EXPECT_NEAR(shareOfWidth(), 0.1f, 1e-4f);
    screen.size = {2560, 1440};
    EXPECT_NEAR(shareOfWidth(), 0.1f, 1e-4f);
}

TEST_F(Rectangles, MatchingHeightKeepsTheHeightOnWideScreens) {
    canvas->matchWidthOrHeight = 1.0f;
    screen.size = {1600, 720};
    // The height sets the scale, 720 / 1080 = 2/3, and the width becomes 1600 / (2/3) = 2400
    // units.
    expectNear(canvas->size(), {2400.0f, 1080.0f});
}

TEST_F(Rectangles, TheCanvasSitsInFrontOfTheCamera) {
    const glm::vec3 at = canvasNode->position();
    EXPECT_FLOAT_EQ(at.z, -10.0f + canvas->planeDistance);
    EXPECT_NEAR(canvasNode->lossyScale().x, canvas->worldUnitsPerCanvasUnit(), 1e-7f);
    // The camera sees 10.8 world units from bottom to top, shared by 1080 canvas units: 0.01 each.
    // The canvas node carries this factor as its scale.
    EXPECT_NEAR(canvas->worldUnitsPerCanvasUnit(), 10.8f / 1080.0f, 1e-7f);
}

TEST_F(Rectangles, StretchAnchorsWithNoSizeOffsetFillTheParent) {
    RectTransform* panel = rect("Panel", canvasNode, {600, 400}, {100, 50});
    RectTransform* backdrop = rect("Backdrop", panel->node(), {0, 0});
    // The anchors span the whole panel and sizeDelta is zero, so the size is 600 + 0 by 400 + 0,
    // and it follows when the panel changes.
    backdrop->setAnchors({0, 0}, {1, 1});
    layout();
    expectNear(backdrop->size(), {600, 400});
    expectNear(glm::vec2(backdrop->worldCenter()), glm::vec2(panel->worldCenter()));

    panel->setSizeDelta({800, 300});
    layout();
    expectNear(backdrop->size(), {800, 300});
}

TEST_F(Rectangles, FillParentCoversTheCanvas) {
    RectTransform* shade = rect("Shade", canvasNode, {10, 10}, {300, 300});
    // Has to override both the size of 10 by 10 and the offset of 300 given above.
    shade->fillParent();
    layout();
    expectNear(shade->size(), canvas->size());
    expectNear(pixelAt(*shade->node()), {640, 360}, 0.01f);
}

TEST_F(Rectangles, AWorldPositionReadsBackAsTheMatchingAnchoredPosition) {
    RectTransform* bar = rect("Bar", canvasNode, {0, 200});  // full width once stretched
    bar->setAnchors({0, 0}, {1, 0});
    bar->setPivot({0.5f, 0});
    RectTransform* slot = rect("Slot", bar->node(), {100, 100}, {-30, 30});
    // Anchored to the middle of the bar's right edge, which is 100 units above the bottom of the
    // canvas as the bar is 200 high.
    slot->setAnchors({1, 0.5f}, {1, 0.5f});
    layout();
    expectNear(slot->anchoredPosition(), {-30, 30});

    const glm::vec3 world = slot->node()->position() + glm::vec3(0.5f, -0.25f, 0);
    slot->node()->setPosition(world);
    const float perUnit = canvas->worldUnitsPerCanvasUnit();
    // The world step divided by 0.01 is (50, -25) units, so the anchored position becomes (20, 5).
    expectNear(slot->anchoredPosition(), glm::vec2(-30, 30) + glm::vec2(0.5f, -0.25f) / perUnit, 0.01f);
    layout();
    expectNear(glm::vec2(slot->node()->position()), glm::vec2(world), 1e-4f);  // the layout keeps it there

    slot->setAnchoredPosition({-100, 0});
    layout();
    expectNear(slot->anchoredPosition(), {-100, 0});
    // 100 units in from the right edge and 100 up, half the bar's height: about pixel (1213.3,
    // 66.7).
    expectNear(pixelAt(*slot->node()), glm::vec2(1280 - 100 * canvas->scaleFactor(), 100 * canvas->scaleFactor()),
               0.01f);
}

TEST_F(Rectangles, AnAnchoredPositionIsKeptWhenTheParentResizes) {
    RectTransform* panel = rect("Panel", canvasNode, {400, 400});
    RectTransform* arrow = rect("Arrow", panel->node(), {50, 50}, {0, 50});
    // Tied to the panel's top edge, which rises from 200 to 300 units above its centre when the
    // height goes from 400 to 600.
    arrow->setAnchors({0.5f, 1}, {0.5f, 1});
    layout();
    const float topBefore = arrow->node()->position().y;
    panel->setSizeDelta({400, 600});
    layout();
    expectNear(arrow->anchoredPosition(), {0, 50});
    EXPECT_GT(arrow->node()->position().y, topBefore);  // it followed the top edge up
}

TEST_F(Rectangles, ZIsTheLocalDepth) {
    RectTransform* plate = rect("Plate", canvasNode, {300, 80});
    // x and y go to the anchored position, while z becomes the node's local z unchanged.
    plate->setAnchoredPosition3D({0, -150, -900});
    layout();
    EXPECT_FLOAT_EQ(plate->node()->localPosition().z, -900.0f);
    EXPECT_LT(plate->node()->position().z, canvasNode->position().z);  // nearer the camera
    expectNear(plate->anchoredPosition(), {0, -150});
}

TEST_F(Rectangles, SetWidthAndHeightWorkWithStretchAnchors) {
    RectTransform* panel = rect("Panel", canvasNode, {600, 400});
    RectTransform* label = rect("Label", panel->node(), {0, 0});
    label->setAnchors({0, 0}, {1, 0});
    label->setWidth(345);
    label->setHeight(60);
    expectNear(label->size(), {345, 60});
    // Only sizeDelta is stored, so the setter subtracts what the anchors span: 345 - 600 = -255
    // across, where they stretch, and the plain 60 upwards, where they meet.
    expectNear(label->sizeDelta(), {345 - 600, 60});
}

TEST_F(Rectangles, AnInstanceUnderANewParentKeepsItsAnchoredPlacement) {
    RectTransform* holder = rect("Holder", canvasNode, {500, 300}, {400, -200});
    holder->setPivot({0, 0});  // its rectangle starts at its origin, so the copy must move to cover it
    // The template stands outside the scene and has no parent to fill; its size can be known only
    // once the copy is under the holder.
    Node template_("Backdrop");
    auto* backdrop = template_.addComponent<RectTransform>();
    backdrop->fillParent();
    Node* copy = scene().instantiate(template_, holder->node());
    layout();
    auto* placed = copy->getComponent<RectTransform>();
    expectNear(placed->size(), {500, 300});
    // With the pivot at the lower-left corner the holder's centre is (250, 150) from its origin. A
    // copy that kept a local position of zero would be centred on that corner instead.
    expectNear(glm::vec2(placed->worldCenter()), glm::vec2(holder->worldCenter()));
}

}  // namespace
}  // namespace bl
