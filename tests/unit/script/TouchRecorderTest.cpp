// What the session recorder passes on to the game and the lines it writes for it: a touch that never
// moved is a tap-at with its time held, a stroke a drag with its place at every frame, keys wait for a
// touch to end, a second finger never reaches the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/script/TouchRecorder.h"

namespace bl {
namespace {

// What reached the game, one word per event, "|" between steps.
class GameInput : public InputEvents {
public:
    std::string seen;
    void pointerDown(int finger, glm::vec2 p) override { add("down", finger, p); }
    void pointerMove(int finger, glm::vec2 p) override { add("move", finger, p); }
    void pointerUp(int finger, glm::vec2 p) override { add("up", finger, p); }
    void keyDown(Key) override { seen += "key "; }
    void keyUp(Key) override { seen += "keyup "; }

private:
    void add(const char* what, int finger, glm::vec2 p) {
        seen += std::string(what) + std::to_string(finger) + "(" + std::to_string(static_cast<int>(p.x)) + "," +
                std::to_string(static_cast<int>(p.y)) + ") ";
    }
};

struct Recording {
    std::vector<std::string> lines;
    GameInput game;
    TouchRecorder recorder{{1000, 500}, [this](const std::string& line) { lines.push_back(line); }};
    void step(int times = 1) {
        for (int i = 0; i < times; ++i) {
            recorder.beforeStep(game);
            game.seen += "| ";
        }
    }
};

TEST(TouchRecorderTest, ATouchThatNeverMovedIsATapAtWithTheTimeItWasHeld) {
    Recording r;
    r.step(31);  // the first step takes nothing; then half a second
    r.recorder.pointerDown(0, {250, 400});
    r.step();
    r.recorder.pointerMove(0, {250, 400});  // a move to where it is already is no move
    r.step(5);
    r.recorder.pointerUp(0, {250, 400});
    r.step();
    r.recorder.catchUp();
    EXPECT_EQ(r.lines, (std::vector<std::string>{"wait 0.5", "tap-at 0.25 0.2 0.1"}));
}

TEST(TouchRecorderTest, AStrokeIsADragWithItsPlaceAtEveryFrameAndAQuickOneIsHeldAFrameLonger) {
    Recording r;
    r.step();
    r.recorder.pointerDown(0, {0, 500});
    r.step();
    r.recorder.pointerMove(0, {100, 500});
    r.recorder.pointerMove(0, {500, 250});  // the last place of a frame counts
    r.step(2);                              // the second frame has no move: the same place again
    r.recorder.pointerUp(0, {1000, 0});
    r.step();
    EXPECT_EQ(r.lines.back(), "drag 0 0 1 1 0.05 0.5 0.5 0.5 0.5");

    // Pressed and released elsewhere in the next frame: it moves there first, then lifts.
    r.recorder.pointerDown(0, {0, 0});
    r.step();
    r.recorder.pointerUp(0, {1000, 500});
    r.step(2);
    EXPECT_EQ(r.lines.back(), "drag 0 1 1 0 0.0333 1 0");
}

TEST(TouchRecorderTest, KeysWaitForTheTouchAndASecondFingerNeverReachesTheGame) {
    Recording r;
    r.step();
    r.recorder.pointerDown(3, {500, 250});
    r.step();
    r.recorder.keyDown(Key::Back);
    r.recorder.keyUp(Key::Back);
    r.recorder.pointerDown(4, {10, 10});
    r.recorder.pointerUp(4, {10, 10});
    r.recorder.keyDown(Key::Enter);  // no script word for it
    r.step();
    r.recorder.pointerUp(3, {500, 250});
    r.step(3);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"tap-at 0.5 0.5 0.0333", "key back"}));
    EXPECT_EQ(r.game.seen, "| down0(500,250) | | up0(500,250) | key | keyup | ");
}

}  // namespace
}  // namespace bl
