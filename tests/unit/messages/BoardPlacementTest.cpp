// Where a speech board is and how big: sized around its text, popping up, following its object (far
// off-screen while the object is switched off), held inside the canvas, or a wide banner without object.
#include <cmath>

#include "MessageFixture.h"
#include "engine/render/Shape.h"

namespace bl {
namespace {

// Half of the canvas width of 1920; at 100 units per world unit the side edges lie at 9.6 world
// units.
constexpr float kHalfCanvas = 960.0f;  // canvas units

// Objects are placed in world units and boards are measured in canvas units, 100 to one world
// unit, from the canvas' middle. A board follows its object during engine.step, so tests step once
// after moving, hiding or destroying an object before they look.
class BoardPlacement : public MessageTest {};

TEST_F(BoardPlacement, AShortRemarkFitsItsTextOnOneLine) {
    messages->CreateMessage("The door is locked.", roomObject("p_F__Door", {1, 1, 0}), 0.0f, true);
    MessageText& b = *board("p_F__Door");
    const Text& label = *b.label();
    ASSERT_TRUE(label.fitsOnOneLine());
    // The board adds a fixed 68 units across and 40 down to the measured text.
    EXPECT_NEAR(rectOf(b).width(), label.preferredWidth() + 68.0f, 0.01f);
    EXPECT_NEAR(rectOf(b).height(), label.preferredHeight() + 40.0f, 0.01f);
    EXPECT_GT(label.preferredWidth(), 100.0f);
}

TEST_F(BoardPlacement, ALongRemarkWrapsAtTheLabelsWidth) {
    const std::string text =
        "A workbench with more scratches than a cat's scratching post, and not one of them is mine.";
    messages->CreateMessage(text, roomObject("p_F__Bench", {0, 0, 0}), 0.0f, true);
    MessageText& b = *board("p_F__Bench");
    const Text& label = *b.label();
    ASSERT_FALSE(label.fitsOnOneLine());
    // Once the text wraps, its unwrapped width no longer counts; the label's own width sets the
    // board's, and the lines set its height.
    EXPECT_NEAR(rectOf(b).width(), labelRectOf(b).width() + 68.0f, 0.01f);
    EXPECT_NEAR(rectOf(b).height(), label.preferredHeight() + 40.0f, 0.01f);
    EXPECT_GT(label.preferredHeight(), 1.5f * label.fontSize()) << "two lines or more";
}

TEST_F(BoardPlacement, ABoardPopsUpInAFifthOfASecond) {
    messages->CreateMessage("Hm.", roomObject("p_F__Door", {1, 1, 0}), 0.0f, true);
    Node* b = board("p_F__Door")->node();
    // No step has run since the call, so the board starts from nothing. Halfway through the 0.2 s
    // it must already be past half its size.
    EXPECT_EQ(b->localScale().x, 0.0f);
    run(0.1);
    EXPECT_GT(b->localScale().x, 0.5f);
    run(0.15);
    EXPECT_FLOAT_EQ(b->localScale().x, 1.0f);
}

// The lower edge of a board and its middle, in canvas units from the canvas' middle.
glm::vec2 lowerMiddle(const RectTransform& r) {
    // anchoredPosition is where the pivot is, so the pivot's share of the size is taken off. A
    // board 200 × 100 with its pivot in the centre at (100, 164) gives (100, 164 − 50) = (100,
    // 114).
    return r.anchoredPosition() + glm::vec2((0.5f - r.pivot().x) * r.width(), -r.pivot().y * r.height());
}

TEST_F(BoardPlacement, ABoardStandsAboveItsObjectAndFollowsItKeepingItsOwnDepth) {
    Node* door = roomObject("p_F__Door", {1, 1, 3});
    messages->CreateMessage("Hm.", door, 0.0f, true);
    MessageText& b = *board("p_F__Door");
    // An object without shapes is a point: the board's middle over it, its lower edge a little above it.
    EXPECT_NEAR(lowerMiddle(rectOf(b)).x, 100.0f, 0.05f);
    // World y 1 is 100 canvas units, plus a gap of 14. After the move below it is −150 + 14 =
    // −136.
    EXPECT_NEAR(lowerMiddle(rectOf(b)).y, 114.0f, 0.05f);
    EXPECT_NEAR(b.node()->position().z, layer->position().z, 1e-4f);
    door->setPosition({-2.0f, -1.5f, 7.0f});  // the room turns
    engine.step(kStep);
    EXPECT_NEAR(lowerMiddle(rectOf(b)).x, -200.0f, 0.05f);
    EXPECT_NEAR(lowerMiddle(rectOf(b)).y, -136.0f, 0.05f);
    EXPECT_NEAR(b.node()->position().z, layer->position().z, 1e-4f);
}

// A board never hides the object it talks about: above its drawn box where the canvas has room, else below.
TEST_F(BoardPlacement, ABoardKeepsClearOfItsObjectsBoxAboveElseBelow) {
    struct Case {
        float objectY;  // world units; the canvas spans -5.4 … 5.4
        bool above;
    };
    // The box reaches 40 units above its centre. At 4.6 its top is 500, and with the gap of 14
    // only 18 units remain below the limit of 532, so the board goes under the box, its upper edge
    // at 420 − 14 = 406. At 3.5 it starts at 404 and still fits.
    for (const Case c : {Case{0.0f, true}, Case{3.5f, true}, Case{4.6f, false}, Case{-5.0f, true}}) {
        SCOPED_TRACE(c.objectY);
        Node* clock = roomObject("i_R__WallClock", {0.5f, c.objectY, 0});
        clock->addComponent<Shape>(ShapeKind::Box, glm::vec3(1.2f, 0.8f, 0.4f));  // 120 × 80 units on the canvas
        messages->CreateMessage("Time 12:00", clock, 0.0f, true);
        engine.step(kStep);
        const RectTransform& r = rectOf(*board("i_R__WallClock"));
        const float lower = lowerMiddle(r).y, upper = lower + r.height();
        const float top = c.objectY * 100.0f + 40.0f, bottom = c.objectY * 100.0f - 40.0f;
        if (c.above)
            EXPECT_NEAR(lower, top + 14.0f, 0.05f);
        else
            EXPECT_NEAR(upper, bottom - 14.0f, 0.05f);
        EXPECT_LE(upper, 532.0f + 0.05f) << "inside the canvas";
        EXPECT_GE(lower, -532.0f - 0.05f);
        EXPECT_NEAR(lowerMiddle(r).x, 50.0f, 0.05f);
        engine.destroy(clock);
        messages->RemoveAllMessage();
        engine.step(kStep);
    }
}

TEST_F(BoardPlacement, ABoardOfASwitchedOffObjectWaitsOffScreenUntilItIsBack) {
    Node* door = roomObject("p_F__Door", {1, 1, 0});
    messages->CreateMessage("The door is locked.", door, 0.0f, true);
    MessageText& b = *board("p_F__Door");
    door->setActive(false);
    engine.step(kStep);
    EXPECT_TRUE(b.isParked());
    EXPECT_FLOAT_EQ(b.node()->position().x, MessageText::OFF_SCREEN);
    EXPECT_FLOAT_EQ(b.node()->position().y, MessageText::OFF_SCREEN);
    door->setActive(true);
    engine.step(kStep);
    EXPECT_FALSE(b.isParked());
    EXPECT_NEAR(b.node()->position().x, 1.0f, 1e-4f);
    // Parking does not take the board off the list: it is only moved away, and comes back to its
    // object's place if time is left.
    EXPECT_NE(board("p_F__Door"), nullptr) << "its time has not run out";
}

TEST_F(BoardPlacement, ABoardWhoseObjectIsGoneWaitsOffScreenTooUntilItsTimeEnds) {
    Node* door = roomObject("p_F__Door", {1, 1, 0});
    messages->CreateMessage("Bye.", door, 0.0f, true);
    const Handle<MessageText> b(board("p_F__Door"));
    engine.destroy(door);
    engine.step(kStep);
    engine.step(kStep);
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->isParked());
    // The four characters give 0.72 s and the shrink 0.2 s more, so the board is gone within this
    // second although its object cannot return.
    run(1.0);
    EXPECT_FALSE(b);
}

TEST_F(BoardPlacement, ABoardNearAnEdgeIsPulledInJustEnoughToTouchIt) {
    struct Case {
        float objectX;  // world units; the canvas spans -9.6 … 9.6
        int side;       // +1 right edge, -1 left edge, 0 inside
    };
    // Objects at 9.0 and 9.55 are inside the canvas but too near the edge for half a board; 30.0
    // and −25.0 lie beyond it. On the right, a board 300 units wide must end with its middle at
    // 960 − 150 = 810 in either case.
    const Case cases[] = {{9.0f, 1}, {9.55f, 1}, {30.0f, 1}, {-9.0f, -1}, {-25.0f, -1}, {0.5f, 0}, {-2.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objectX);
        Node* object = roomObject("i_F__Thing", {c.objectX, 0, 0});
        messages->CreateMessage("A thing on the shelf.", object, 0.0f, true);
        engine.step(kStep);
        MessageText& b = *board("i_F__Thing");
        const float x = rectOf(b).anchoredPosition().x;
        const float halfWidth = rectOf(b).width() * 0.5f;
        if (c.side == 0) {
            EXPECT_NEAR(x, c.objectX * 100.0f, 0.05f) << "inside the canvas it stays at its object";
        } else {
            // On the left c.side is −1, which makes this x − halfWidth = −960.
            EXPECT_NEAR(x + c.side * halfWidth, c.side * kHalfCanvas, 0.05f) << "touches the edge";
            EXPECT_NEAR(std::abs(x) + halfWidth, kHalfCanvas, 0.05f);
        }
        engine.destroy(object);
        messages->RemoveAllMessage();
        engine.step(kStep);
    }
}

TEST_F(BoardPlacement, AMessageWithoutObjectIsAWideBannerBelowTheMiddle) {
    messages->CreateMessage("Welcome to the workshop.", nullptr, 0.0f, true);
    MessageText* banner = board(MessageConsroller::EMPTY_NAME);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->CurrentTarget(), nullptr);
    // More than ten times the canvas width, so the ends lie off screen on both sides; the text
    // keeps to its own 500.
    EXPECT_FLOAT_EQ(rectOf(*banner).width(), 20000.0f);
    EXPECT_FLOAT_EQ(labelRectOf(*banner).width(), 500.0f);
    EXPECT_FLOAT_EQ(labelRectOf(*banner).height(), 40.0f);
    EXPECT_NEAR(rectOf(*banner).height(), banner->label()->preferredHeight() + 40.0f, 0.01f);
    // 3.2 world units below the middle is 320 canvas units, which leaves 540 − 320 = 220 above the
    // bottom edge.
    const glm::vec3 expected = layer->position() + glm::vec3(0.0f, -3.2f, 0.0f);
    const glm::vec3 at = banner->node()->position();
    run(1.0);
    EXPECT_NEAR(glm::distance(banner->node()->position(), at), 0.0f, 1e-5f) << "a banner never moves";
    EXPECT_NEAR(glm::distance(at, expected), 0.0f, 1e-4f);
    EXPECT_EQ(rectOf(*banner).pivot(), glm::vec2(0.5f, 0.0f)) << "it stands on its place and grows upwards";
}

TEST_F(BoardPlacement, ALongBannerGrowsUpwardsAndKeepsClearOfTheInventoryBar) {
    messages->CreateMessage(
        "Hello! Welcome to Brasslock. To get to know the game better, press the Bulb button in the corner. "
        "And one more long sentence, so that the banner takes several lines.",
        nullptr, 0.0f, true);
    MessageText* banner = board(MessageConsroller::EMPTY_NAME);
    ASSERT_NE(banner, nullptr);
    run(0.5);
    const RectTransform& rect = rectOf(*banner);
    // Only a tall banner can show that extra lines push the upper edge up and leave the lower one
    // in place.
    ASSERT_GT(rect.height(), 150.0f) << "several lines";
    // The canvas is 1080 units tall; the lower edge sits 220 units above the bottom, over a bar that even at its
    // largest (1.93 times its 74 units, with the selection arrow above it) stays below 200.
    const float lowerEdgeAboveBottom = rect.anchoredPosition().y - rect.height() * rect.pivot().y + 540.0f;
    EXPECT_NEAR(lowerEdgeAboveBottom, 220.0f, 0.5f);
}

TEST_F(BoardPlacement, BoardsTakeTheirObjectsNameAsTheirOwn) {
    messages->CreateMessage("Hm.", roomObject("i_R__TakeLiftTool", {0, 0, 0}), 0.0f, true);
    EXPECT_NE(board("i_R__TakeLiftTool"), nullptr);
    EXPECT_EQ(board("i_R__TakeLiftTool")->node()->parent(), layer);
    // The canvas is measured in its reference width of 1920, although the screen has 1280 pixels.
    EXPECT_FLOAT_EQ(board("i_R__TakeLiftTool")->canvasSize().x, 1920.0f);
}

}  // namespace
}  // namespace bl
