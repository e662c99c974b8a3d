// How fingers become taps, double taps, held reports and swipes, and how keys report going down.
#include <vector>

#include "InputFixture.h"
#include "engine/input/FourWaySwipe.h"
#include "engine/input/SwipeDetector.h"
#include "engine/scene/Binding.h"

namespace bl {
namespace {

// Feeds finger and key events into a running engine and compares what the input system reports
// with expected lists. The fixture subscribes to the tap and swipe events in its constructor and
// collects them in three vectors, which a test that loops over cases clears before each one. Time
// passes only through stepped frames of 1/60 s, so holds and pauses are exact numbers of frames.
// Starting at the centre leaves room for moves in all four directions.
const glm::vec2 centre{640.0f, 360.0f};

class GestureTest : public InputFixture {
protected:
    GestureTest() {
        input().onFingerTap.add([this](const Finger& f) { taps.push_back(f.tapCount); });
        input().onSwipe.add([this](const Finger&, const Swipe& s) { swipes.push_back(s.direction); });
        // Left is stored as -1 and right as 1, so one list shows which of the two events fired and
        // how often.
        input().onSwipeLeft.add([this](const Finger&) { sideways.push_back(-1); });
        input().onSwipeRight.add([this](const Finger&) { sideways.push_back(1); });
    }
    std::vector<int> taps;
    std::vector<glm::vec2> swipes;
    std::vector<int> sideways;
};

TEST_F(GestureTest, AQuickStillPressIsATapOfCountOne) {
    tap(centre);
    EXPECT_EQ(taps, std::vector<int>{1});
    EXPECT_TRUE(swipes.empty());
}

// The screen diagonal of 1280×720 is 1468.6 px, so a tap may wander 29 px.
struct NotATap {
    const char* what;
    std::vector<glm::vec2> path;  // moves before the release, one per frame
    // Spent after the moves of path and before the release.
    float holdSeconds;
    glm::vec2 release;
};
// Each case breaks one condition alone. The finger that wanders 40 px is released exactly where it
// went down, so the distance on the way has to count and not just the distance at the end.
TEST_F(GestureTest, APressHeldTooLongOrMovedTooFarIsNoTap) {
    for (const NotATap& c :
         {NotATap{"held 0.6 s", {}, 0.6f, centre},
          NotATap{"released 35 px away", {}, 0.1f, centre + glm::vec2(35.0f, 0.0f)},
          NotATap{"wandered 40 px and came back", {centre + glm::vec2(0.0f, 40.0f)}, 0.1f, centre}}) {
        taps.clear();
        input().pointerDown(0, centre);
        frame();
        for (glm::vec2 p : c.path) {
            input().pointerMove(0, p);
            frame();
        }
        wait(c.holdSeconds);
        input().pointerUp(0, c.release);
        frame();
        EXPECT_TRUE(taps.empty()) << c.what;
        // A second of rest keeps the next press from being taken as a follow-up to this one.
        wait(1.0f);
    }
}

TEST_F(GestureTest, TapsInQuickSuccessionAtOnePlaceCountUp) {
    tap(centre);
    frame(6);  // 0.1 s between release and the next press
    tap(centre + glm::vec2(5.0f, 0.0f));
    frame(6);
    tap(centre);
    // Each tap is reported by itself with the count so far, so a listener waiting for a double tap
    // hears a count of 1 first.
    EXPECT_EQ(taps, (std::vector<int>{1, 2, 3}));
}

// The second tap comes at the same place but 0.4 s later. The third comes after only 0.1 s but 200
// px away. Either difference alone sets the count back to 1.
TEST_F(GestureTest, ATapTooLateOrElsewhereStartsCountingAgain) {
    tap(centre);
    wait(0.4f);
    tap(centre);
    frame(6);
    tap(centre + glm::vec2(200.0f, 0.0f));
    EXPECT_EQ(taps, (std::vector<int>{1, 1, 1}));
}

TEST_F(GestureTest, AFingerDownIsReportedHeldEveryFrameWithItsMoveFromTheStart) {
    std::vector<glm::vec2> held;
    input().onFingerHeld.add([&](const Finger&, glm::vec2 delta) { held.push_back(delta); });
    input().pointerDown(3, centre);
    frame();
    input().pointerMove(3, centre + glm::vec2(10.0f, -4.0f));
    frame(2);
    input().pointerUp(3, centre);
    frame(2);
    // One entry comes from the frame of the press and two from the frames after the move. The
    // frame of the release adds none, and the delta is measured from the start, so it stays at
    // (10, -4) while the finger rests.
    EXPECT_EQ(held, (std::vector<glm::vec2>{{0.0f, 0.0f}, {10.0f, -4.0f}, {10.0f, -4.0f}}));
}

TEST_F(GestureTest, FingerDownAndUpReportWhereTheFingerStartedAndEnded) {
    std::vector<glm::vec2> downs, ups;
    input().onFingerDown.add([&](const Finger& f) { downs.push_back(f.startPixel); });
    input().onFingerUp.add([&](const Finger& f) { ups.push_back(f.pixel); });
    drag(centre, centre + glm::vec2(50.0f, 20.0f), 0.6f);
    EXPECT_EQ(downs, std::vector<glm::vec2>{centre});
    EXPECT_EQ(ups, std::vector<glm::vec2>{centre + glm::vec2(50.0f, 20.0f)});
}

// 8 % of the width is 102.4 px, 8 % of the height 57.6 px.
struct SwipeCase {
    glm::vec2 move;
    // The unit direction onSwipe should report, taken from the dominant axis of move.
    glm::vec2 fourWay;
    // -1 for onSwipeLeft, 1 for onSwipeRight, 0 when neither may fire.
    int sideways;
};
// Each axis has its own limit: the move of (10, 70) is a swipe because 70 px passes the 57.6 px
// for height, though it would fall short of the 102.4 px for width. The smaller part of a move is
// dropped, so (150, -30) becomes (1, 0).
TEST_F(GestureTest, AQuickLongMoveIsASwipeInOneOfFourDirectionsAndNoTap) {
    for (const SwipeCase& c :
         {SwipeCase{{-200.0f, 10.0f}, {-1.0f, 0.0f}, -1}, SwipeCase{{150.0f, -30.0f}, {1.0f, 0.0f}, 1},
          SwipeCase{{10.0f, 70.0f}, {0.0f, 1.0f}, 0}, SwipeCase{{-5.0f, -120.0f}, {0.0f, -1.0f}, 0}}) {
        taps.clear();
        swipes.clear();
        sideways.clear();
        drag(centre, centre + c.move, 0.2f);
        EXPECT_TRUE(taps.empty());
        EXPECT_EQ(swipes, std::vector<glm::vec2>{c.fourWay}) << c.move.x << "," << c.move.y;
        EXPECT_EQ(sideways, c.sideways ? std::vector<int>{c.sideways} : std::vector<int>{});
        wait(1.0f);
    }
}

// The first move is long enough but takes 0.6 s. The other two are quick but stay below the
// limits, with 90 px against 102.4 and 50 px against 57.6.
TEST_F(GestureTest, ASlowOrShortMoveIsNoSwipe) {
    drag(centre, centre + glm::vec2(-300.0f, 0.0f), 0.6f);
    drag(centre, centre + glm::vec2(90.0f, 0.0f), 0.1f);
    drag(centre, centre + glm::vec2(0.0f, 50.0f), 0.1f);
    EXPECT_TRUE(swipes.empty());
    EXPECT_TRUE(sideways.empty());
}

// Stands in for the room view: records which of its bound methods a swipe called.
class SwipeRecorder : public Cloneable<SwipeRecorder> {
public:
    std::string_view typeName() const override { return "SwipeRecorder"; }
    std::vector<std::string> calls;
};

TEST_F(GestureTest, SwipeDetectorCallsItsBoundMethodsWithTheFinger) {
    // The type and method names given here must match those in the binding below, which finds the
    // function by them.
    MethodRegistry::instance().add("SwipeRecorder", "SwipeLeftAction", [](Component& c, const EventValue& v) {
        auto* finger = std::get<const Finger*>(v);
        static_cast<SwipeRecorder&>(c).calls.push_back("left from " + std::to_string(int(finger->startPixel.x)));
    });
    Node* view = scene().createNode("RoomView");
    auto* recorder = view->addComponent<SwipeRecorder>();
    auto* detector = scene().createNode("Swipes")->addComponent<SwipeDetector>();
    detector->onSwipeLeft.bindings.push_back({view, "SwipeRecorder", "SwipeLeftAction", {}});

    drag(centre, centre + glm::vec2(-200.0f, 0.0f), 0.2f);
    drag(centre, centre + glm::vec2(200.0f, 0.0f), 0.2f);
    // The number is the x where the finger went down, not the 440 where it was lifted. The swipe
    // to the right leaves no entry, since only onSwipeLeft has a binding.
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"left from 640"});
}

TEST_F(GestureTest, FourWaySwipeDeliversDirectionsOnlyWhileEnabled) {
    auto* fourWay = scene().createNode("Maze")->addComponent<FourWaySwipe>();
    std::vector<glm::vec2> delivered;
    fourWay->onSwiped.add([&](glm::vec2 d) { delivered.push_back(d); });

    drag(centre, centre + glm::vec2(0.0f, -100.0f), 0.2f);
    fourWay->setEnabled(false);
    drag(centre, centre + glm::vec2(0.0f, 100.0f), 0.2f);
    fourWay->setEnabled(true);
    drag(centre, centre + glm::vec2(150.0f, 0.0f), 0.2f);
    // The swipe made while the component was disabled is dropped for good and does not arrive once
    // it is enabled again.
    EXPECT_EQ(delivered, (std::vector<glm::vec2>{{0.0f, -1.0f}, {1.0f, 0.0f}}));
}

TEST_F(GestureTest, AKeyReportsGoingDownInTheFrameItWentDownOnly) {
    input().keyDown(Key::Back);
    frame();
    EXPECT_TRUE(input().wasKeyPressedThisFrame(Key::Back));
    EXPECT_FALSE(input().wasKeyPressedThisFrame(Key::Space));
    input().keyDown(Key::Back);  // auto-repeat while held
    frame();
    // The repeated keyDown is no new press, because the key has not been up in between.
    EXPECT_FALSE(input().wasKeyPressedThisFrame(Key::Back));
    EXPECT_TRUE(input().isKeyDown(Key::Back));
    input().keyUp(Key::Back);
    frame();
    EXPECT_FALSE(input().isKeyDown(Key::Back));
    input().keyDown(Key::Space);  // a press and release inside one frame still counts
    input().keyUp(Key::Space);
    frame();
    EXPECT_TRUE(input().wasKeyPressedThisFrame(Key::Space));
}

}  // namespace
}  // namespace bl
