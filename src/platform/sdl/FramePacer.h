// Keeps the game at its target frame rate with vsync off: frames are due on a fixed schedule, and after
// each frame the pacer sleeps until the next one is due (never spins). It also measures the time each
// frame really took.
#pragma once

#include <cstdint>

namespace bl {

class FramePacer {
public:
    static constexpr double kLongestStep = 0.1;  // a stall never jumps the game further than this

    FramePacer();
    // Seconds since the previous frame began (1/60 s for the first), at most kLongestStep.
    double beginFrame();
    // Sleeps until the next frame at framesPerSecond is due; no wait for 0 or less.
    void endFrame(int framesPerSecond);

private:
    double now() const;

    double frequency_;
    uint64_t start_;
    double frameBegan_ = -1.0;
    double nextDue_ = 0.0;
};

}  // namespace bl
