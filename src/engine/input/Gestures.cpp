#include "engine/input/Gestures.h"

#include <cmath>

namespace bl {

ReleaseGesture classifyRelease(const Finger& finger, double now, glm::vec2 screen, const GestureThresholds& rules) {
    ReleaseGesture gesture;
    const double held = finger.age(now);
    const glm::vec2 delta = finger.screenDelta();
    gesture.tap = held <= rules.tapSeconds && finger.travel < rules.tapTravel * glm::length(screen);
    if (held > rules.swipeSeconds) return gesture;

    // How far past its threshold each axis went; the farther one names the four-way direction.
    const float across = std::abs(delta.x) / (rules.swipeTravel * screen.x);
    const float along = std::abs(delta.y) / (rules.swipeTravel * screen.y);
    if (across <= 1.0f && along <= 1.0f) return gesture;
    gesture.tap = false;
    gesture.swipe = true;
    gesture.swipeInfo.delta = delta;
    if (across >= along)
        gesture.swipeInfo.direction = {delta.x < 0.0f ? -1.0f : 1.0f, 0.0f};
    else
        gesture.swipeInfo.direction = {0.0f, delta.y < 0.0f ? -1.0f : 1.0f};
    // Left and right need the width threshold and a mostly sideways move.
    if (across > 1.0f && std::abs(delta.x) >= std::abs(delta.y)) gesture.swipeInfo.sideways = delta.x < 0.0f ? -1 : 1;
    return gesture;
}

}  // namespace bl
