// One finger on the screen, in pixels with the origin at the bottom left and y up. Reports hand listeners
// a copy that stays valid for the call.
#pragma once

#include <glm/glm.hpp>

namespace bl {

struct Finger {
    int id = 0;
    glm::vec2 startPixel{0.0f};  // where it went down
    glm::vec2 pixel{0.0f};       // where it is now (or was released)
    double startTime = 0.0;      // engine time it went down
    float travel = 0.0f;         // the farthest it has been from its start, pixels
    // 1 for a tap, 2 for a double tap, …; 0 until the release is known to be a tap.
    int tapCount = 0;
    // It went down over an interface element that blocks taps; such a finger selects nothing in 3D.
    bool startedOverInterface = false;
    // It went down over a layer that keeps its taps (TapSwallowingLayer); its tap is reported to nobody.
    bool startedOverSwallowingLayer = false;
    bool isDown = true;
    bool swiped = false;  // its release was a swipe

    glm::vec2 screenDelta() const { return pixel - startPixel; }
    double age(double now) const { return now - startTime; }
};

}  // namespace bl
