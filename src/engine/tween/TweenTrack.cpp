// The arithmetic of one track: start and end values, ping-pong legs, eased value, Bézier point.
#include "engine/tween/TweenTrack.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Euler.h"
#include "engine/core/SafeCall.h"
#include "engine/tween/EulerHints.h"
#include "engine/tween/EulerPath.h"

namespace bl {

// Works out where a track's value starts and ends, and writes the value for a given game time
// through its channel. The start is fixed by begin() or giveFrom(), workOutEnd() derives the end
// and the path controls from it, and applyAt() or applyFinal() pass a result to write(). Since
// both read start and end, begin() has to run before either of them.
bool TweenTrack::nodeGone() const {
    if (!hasNode) return false;
    const Node* n = node.get();
    return !n || n->isDestroyPending();
}

void TweenTrack::begin(const EulerHints& hints) {
    if (begun) return;
    begun = true;
    if (!fromGiven) safeCall("tween start value", [&] { start = channel.read(node.get(), hints); });
    workOutEnd();
}

bool TweenTrack::giveFrom(const glm::vec4& value, int size, EulerHints& hints) {
    if (isCall()) return false;
    glm::vec4 from;
    if (channel.axis >= 0) {
        // One component: the others are what the property holds now.
        if (size != 1) return false;
        from = channel.read(node.get(), hints);
        from[channel.axis] = value.x;
    } else if (size == 1 && channel.size > 1) {
        from = glm::vec4(value.x);  // one number for every component: a uniform scale
    } else if (size == channel.size) {
        from = value;
    } else {
        return false;
    }
    start = from;
    fromGiven = true;
    // Written at once, so the property shows the start value without waiting for the first update.
    write(start, hints);
    // Before begin() storing the start is enough, as begin() works out the end itself; afterwards
    // the end must be redone because it can depend on the start.
    if (begun) workOutEnd();
    return true;
}

void TweenTrack::workOutEnd() {
    glm::vec4 goal = target;
    if (channel.axis >= 0) {
        // Only the tweened component moves; the others stay where they started.
        goal = start;
        goal[channel.axis] = target[channel.axis] + (relative ? start[channel.axis] : 0.0f);
        if (channel.isRotation() && !relative)
            goal[channel.axis] = start[channel.axis] + deltaAngle(start[channel.axis], target[channel.axis]);
    } else if (relative) {
        goal = start + target;
    } else if (channel.isRotation()) {
        // The end is the start plus a turn, so the straight blend in valueAt() follows that turn.
        goal = glm::vec4(glm::vec3(start) + shortestEulerTurn(glm::vec3(start), glm::vec3(target)), 0.0f);
    }
    end = goal;
    const glm::vec3 offset = relative ? glm::vec3(start) : glm::vec3(0.0f);
    pathControl1 = control1 + offset;
    pathControl2 = control2 + offset;
}

glm::vec4 TweenTrack::valueAt(float eased) const {
    // Returned as it is, because start + (end - start) can miss end by a rounding error.
    if (eased == 1.0f) return end;
    if (!isPath) return start + (end - start) * eased;
    const float u = 1.0f - eased;
    const glm::vec3 point = u * u * u * glm::vec3(start) + 3.0f * u * u * eased * pathControl1 +
                            3.0f * u * eased * eased * pathControl2 + eased * eased * eased * glm::vec3(end);
    return glm::vec4(point, 0.0f);
}

void TweenTrack::write(const glm::vec4& value, EulerHints& hints) {
    Node* n = node.get();
    if (channel.writesNode() && !n) return;
    safeCall("tween step", [&] { channel.write(n, value, hints); });
}

void TweenTrack::applyAt(double now, EulerHints& hints) {
    // Avoids dividing by zero below.
    if (duration <= 0.0f) return applyFinal(hints);
    // With a duration of 2, a moment 3.5 after the start gives 1.75 legs: leg 1, 0.75 along, so it
    // plays back and eases 0.25.
    const double legsDone = std::max(0.0, now - startTime()) / duration;
    const double leg = std::floor(legsDone);
    const float along = static_cast<float>(legsDone - leg);
    // Odd legs play the way back, mirrored in time.
    const bool back = static_cast<int64_t>(leg) % 2 == 1;
    write(valueAt(ease(easing, back ? 1.0f - along : along)), hints);
}

void TweenTrack::applyFinal(EulerHints& hints) {
    // An endless track needs its own test, since -1 % 2 is -1 in C++, not 1.
    const bool atFarEnd = legs < 0 || legs % 2 == 1;
    write(atFarEnd ? end : start, hints);
}

}  // namespace bl
