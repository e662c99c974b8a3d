// One tween or delayed call inside the system: whom it belongs to, when it runs, where it goes.
#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenChannel.h"
#include "engine/tween/TweenValue.h"

namespace bl {

class EulerHints;

struct TweenTrack {
    static constexpr double kUnscheduled = std::numeric_limits<double>::quiet_NaN();

    TweenId id = 0;    // also the creation order
    std::string name;  // the caller's id, shared by any number of tracks
    // The target node of a tween, or the owner of a call; a track with a node dies with it.
    Handle<Node> node;
    bool hasNode = false;
    TweenChannel channel;

    // Timing in game seconds. The clock starts at `base`: the engine's frame time at creation, or the
    // due time of the event whose callback made it; unscheduled tracks take the time of their first update.
    double base = kUnscheduled;
    float delay = 0.0f;
    float duration = 0.0f;  // of one leg
    int legs = 1;           // ping-pong legs; -1 without end
    float interval = 0.0f;  // above 0: a call repeating without end
    Easing easing = kDefaultEasing;

    // Values: the caller's target (or offset, when relative), and what begin() works out.
    glm::vec4 target{0.0f};
    glm::vec3 control1{0.0f}, control2{0.0f};  // a Bézier path when isPath
    bool isPath = false;
    bool relative = false;
    bool fromGiven = false;
    bool begun = false;
    bool finished = false;
    glm::vec4 start{0.0f}, end{0.0f};
    glm::vec3 pathControl1{0.0f}, pathControl2{0.0f};

    std::function<void()> onComplete;  // the call itself, for delayed calls
    std::function<void()> onUpdate;

    bool isCall() const { return channel.property == TweenProperty::None; }
    bool isScheduled() const { return !std::isnan(base); }
    bool endless() const { return interval > 0.0f || legs < 0; }
    double startTime() const { return base + delay; }
    // When a call is due, or a tween ends.
    double dueTime() const { return startTime() + (isCall() ? 0.0 : double(duration) * legs); }
    // A track whose node is gone or being destroyed dies silently.
    bool nodeGone() const;

    // Reads the start value (unless a "from" was given) and works out the end and the way there.
    void begin(const EulerHints& hints);
    // Sets the start value now; false when value has the wrong number of components.
    bool giveFrom(const glm::vec4& value, int size, EulerHints& hints);
    // Writes the value at game time now (before the end).
    void applyAt(double now, EulerHints& hints);
    // Writes the end value: the far end after an odd number of legs (or without end), the start after an even one.
    void applyFinal(EulerHints& hints);

private:
    void workOutEnd();
    glm::vec4 valueAt(float eased) const;
    void write(const glm::vec4& value, EulerHints& hints);
};

}  // namespace bl
