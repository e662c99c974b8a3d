// The rules that turn a released finger into a tap or a swipe. A tap is a press and release within 0.5 s
// that never moved 2 % of the screen diagonal from its start; taps within 0.3 s of each other (release
// to next press) at the same spot count up; a swipe is a release within 0.5 s after moving more than 8 %
// of the screen width (for a vertical swipe, of its height).
#pragma once

#include <glm/glm.hpp>

#include "engine/input/Finger.h"

namespace bl {

struct GestureThresholds {
    double tapSeconds = 0.5;
    float tapTravel = 0.02f;  // of the screen diagonal
    double multiTapSeconds = 0.3;
    float multiTapSpot = 0.02f;  // of the screen diagonal: how near the next tap must land
    double swipeSeconds = 0.5;
    float swipeTravel = 0.08f;  // of the screen width, or of its height for up and down
};

struct Swipe {
    glm::vec2 delta{0.0f};      // pixels, release minus start
    glm::vec2 direction{0.0f};  // the four-way direction: (±1, 0) or (0, ±1)
    int sideways = 0;           // -1 a left swipe, +1 a right one, 0 mostly vertical or too short
};

struct ReleaseGesture {
    bool tap = false;
    bool swipe = false;
    Swipe swipeInfo;
};

// Classifies a finger released at `now` on a screen of `screen` pixels.
ReleaseGesture classifyRelease(const Finger& finger, double now, glm::vec2 screen, const GestureThresholds& rules);

}  // namespace bl
