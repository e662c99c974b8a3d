// Stands between a platform's input and the engine and writes what reaches the game as play-script lines.
// The game gets its input the way a play script gives it, one finger or one key at a time: a press, the
// finger's place once per frame, a release; a key goes down and comes up one frame later. Each place is
// rounded to the fraction the script writes, so replaying the lines gives the engine the same events in
// the same frames. A second finger while one is down, keys during a touch (held back until it ends) and
// keys the grammar has no word for are not passed on.
//
// A touch that never moved becomes `tap-at X Y [SECONDS]`, any other `drag X1 Y1 X2 Y2 SECONDS POINTS`
// (its place at every frame), a key `key back|space`, and the frames between them `wait SECONDS`.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/InputEvents.h"

namespace bl {

class TouchRecorder : public InputEvents {
public:
    using LineSink = std::function<void(const std::string& line)>;

    TouchRecorder(glm::ivec2 screen, LineSink sink);

    // --- what the platform saw
    void pointerDown(int fingerId, glm::vec2 pixel) override;
    void pointerMove(int fingerId, glm::vec2 pixel) override;
    void pointerUp(int fingerId, glm::vec2 pixel) override;
    void keyDown(Key key) override;
    void keyUp(Key key) override;

    // Before each engine step of 1/60 s: passes this frame's input on to engine and writes the line of
    // each touch or key that ended. The first step gets nothing (a script's first frame runs before its lines).
    void beforeStep(InputEvents& engine);
    // Writes the wait from the last line up to now, so that what follows is checked at the recorded time.
    void catchUp();
    // The wait line catchUp would write now, or "" (for a copy of the script so far).
    std::string waitUntilNow() const;

    bool touchInProgress() const { return state_ == State::Touch; }
    // Frames stepped so far.
    long long frames() const { return frame_; }
    // Presses passed on to the game so far.
    long long presses() const { return presses_; }
    static std::string secondsText(long long frames);

private:
    enum class State { Idle, Touch, KeyHeld };
    struct Raw {
        enum class Kind { Down, Move, Up, KeyDown, KeyUp } kind;
        int finger = 0;
        glm::vec2 pixel{0.0f};
        Key key = Key::Back;
    };
    struct Place {
        std::string x, y;
        glm::vec2 pixel{0.0f};
    };

    Place place(glm::vec2 pixel) const;
    void writeWaitUntil(long long frame);
    void startFromQueue(InputEvents& engine);
    void followTouch(InputEvents& engine);
    void endTouch(InputEvents& engine, const Place& release);

    glm::vec2 screen_;
    LineSink sink_;
    std::deque<Raw> queue_;
    State state_ = State::Idle;
    long long frame_ = 0;    // the step about to run
    long long lineEnd_ = 1;  // the first frame after the last line: where a replay is
    long long presses_ = 0;
    Key heldKey_ = Key::Back;
    // the touch in progress
    int touchFinger_ = 0;
    long long touchStart_ = 0;
    Place pressed_;
    glm::vec2 last_{0.0f};
    bool moved_ = false;
    std::vector<std::string> places_;  // "X Y" for each frame between the press and the release
};

}  // namespace bl
