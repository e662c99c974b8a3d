// What stops a tap: the topmost blocking element in draw order; pictures marked not blocking, groups that
// do not block, hidden objects and disabled pictures let it through.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace bl {
namespace {

// The tests lay elements over each other and ask hitAt() which node a screen pixel belongs to.
// Pixels are compared with placed rectangles, so layout() comes first; later changes to order,
// visibility or blocking are checked without another pass and must count at once. Canvas units
// shrink to 2/3 of a pixel on the 1280 by 720 screen, which matters wherever a test aims beside an
// element.
class Raycasts : public UiFixture {
protected:
    Node* picture(const std::string& name, Node* parent, glm::vec2 size, bool blocks = true) {
        Node* n = rect(name, parent, size)->node();
        n->addComponent<Image>()->raycastTarget = blocks;
        return n;
    }
    // The middle of the screen in pixels, where elements with no offset of their own are centred.
    glm::vec2 centre{640, 360};
};

TEST_F(Raycasts, TheLaterSiblingIsOnTop) {
    Node* first = picture("First", canvasNode, {400, 400});
    Node* second = picture("Second", canvasNode, {400, 400});
    layout();
    EXPECT_EQ(hitAt(centre), second);
    // Only the order changes, and there is no layout() after it: the next hit has to use the new
    // order.
    second->setSiblingIndex(0);
    EXPECT_EQ(hitAt(centre), first);
}

TEST_F(Raycasts, AChildIsOnTopOfItsParent) {
    Node* panel = picture("Panel", canvasNode, {800, 600});
    Node* button = rect("Button", panel, {200, 100})->node();
    button->addComponent<Button>();
    layout();
    EXPECT_EQ(hitAt(centre), button);
    // 200 pixels are 300 units: past the button's half width of 100, but within the panel's 400.
    EXPECT_EQ(hitAt(centre + glm::vec2(200, 0)), panel);
    EXPECT_EQ(hitAt({10, 10}), nullptr);
}

TEST_F(Raycasts, WhatDoesNotBlockLetsTheTapThrough) {
    Node* button = rect("Button", canvasNode, {400, 400})->node();
    button->addComponent<Button>();
    // Drawn over the button and larger than it, yet marked as not blocking.
    Node* shade = picture("ShadeBack", canvasNode, {1920, 1080}, false);
    Node* label = rect("Banner", canvasNode, {600, 100})->node();
    // A text on top of everything, which does not stop the tap either.
    label->addComponent<Text>()->setText("Workshop");
    layout();
    EXPECT_EQ(hitAt(centre), button);

    shade->getComponent<Image>()->raycastTarget = true;
    EXPECT_EQ(hitAt(centre), shade);
    shade->getComponent<Image>()->setEnabled(false);  // not drawn, not hit
    EXPECT_EQ(hitAt(centre), button);
}

TEST_F(Raycasts, AGroupThatDoesNotBlockLetsItsWholeSubtreeThrough) {
    Node* below = picture("Below", canvasNode, {400, 400});
    Node* menu = rect("Menu", canvasNode, {800, 800})->node();
    auto* group = menu->addComponent<CanvasGroup>();
    picture("MenuBack", menu, {800, 800});
    rect("Close", menu, {100, 100})->node()->addComponent<Button>();
    layout();
    EXPECT_EQ(hitAt(centre)->name(), "Close");

    // Set on the parent, it takes both the back picture and the button inside out of the way.
    group->setBlocksRaycasts(false);
    EXPECT_EQ(hitAt(centre), below);
    // Alpha goes to zero before blocking is switched on again, so the hit below is made on a fully
    // transparent group.
    group->setAlpha(0.0f);
    group->setBlocksRaycasts(true);
    EXPECT_EQ(hitAt(centre)->name(), "Close") << "an invisible group still blocks";
}

TEST_F(Raycasts, InactiveObjectsAreIgnored) {
    Node* below = picture("Below", canvasNode, {400, 400});
    Node* panel = picture("Panel", canvasNode, {400, 400});
    layout();
    panel->setActive(false);
    EXPECT_EQ(hitAt(centre), below);
    // Hiding the canvas's own node takes everything under it out, including the picture that was
    // hit a moment ago.
    canvasNode->setActive(false);
    EXPECT_EQ(hitAt(centre), nullptr);
}

TEST_F(Raycasts, AHigherSortOrderCanvasIsHitFirst) {
    Node* overlayNode = scene().createNode("Overlay");
    // Hierarchy order alone would put this canvas beneath the fixture's, so a hit on it can come
    // only from the sort order.
    overlayNode->setSiblingIndex(0);  // earlier in the hierarchy…
    auto* overlay = overlayNode->addComponent<Canvas>();
    overlay->sortOrder = 5;  // …but sorted above
    Node* start = picture("StartScreen", overlayNode, {1920, 1080});
    picture("Room", canvasNode, {1920, 1080});
    layout();
    EXPECT_EQ(hitAt(centre), start);
    // Now below the other canvas, and again without a new layout pass.
    overlay->sortOrder = -1;
    EXPECT_EQ(hitAt(centre)->name(), "Room");
}

TEST_F(Raycasts, RectanglesUnderScaledAndMovedParentsAreHitWhereTheyAreDrawn) {
    Node* holder = rect("Holder", canvasNode, {100, 100}, {-600, 300})->node();
    holder->setLocalScale({2, 2, 1});
    Node* target = picture("Target", holder, {100, 100});
    layout();
    const glm::vec2 at = pixelAt(*target);
    EXPECT_EQ(hitAt(at), target);
    // The target's drawn half width is 100 units, or about 66.7 pixels. One pixel inside must hit
    // and one outside must miss, so a test that ignored the parent's scale would fail.
    const float halfWidthPixels = 100.0f * canvas->scaleFactor();  // 50 units scaled by 2
    EXPECT_EQ(hitAt(at + glm::vec2(halfWidthPixels - 1, 0)), target);
    EXPECT_EQ(hitAt(at + glm::vec2(halfWidthPixels + 1, 0)), nullptr);
}

}  // namespace
}  // namespace bl
