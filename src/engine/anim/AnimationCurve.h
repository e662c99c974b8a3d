// One animated value of a clip: keys over time for a transform part, the active flag or a registered
// component property of the object at a path below the animator's node.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Easing.h"

#include <glm/glm.hpp>

#include "engine/anim/AnimatableProperties.h"

namespace bl {

enum class CurveTarget { Position, Rotation, Scale, Active, Property };

struct AnimationCurve {
    std::string path;  // "Door/Hinge" below the animator's node; "" is the node itself
    CurveTarget target = CurveTarget::Position;
    std::shared_ptr<const AnimatableProperty> property;  // for CurveTarget::Property
    bool step = false;                                   // hold each key until the next one
    std::vector<float> times;                            // ascending
    std::vector<glm::vec4> values;                       // one per time; rotations are Euler degrees
    int slot = 0;                                        // where each animator keeps the object this curve resolved to
    Easing easing = Easing::Linear;                      // within each segment between two keys
    int axis = -1;  // 0, 1 or 2: a curve of one component of a transform ("position.y"); -1: all of it

    // The value at a time; before the first key the first value, after the last the last.
    glm::vec4 sample(float time) const;
    float endTime() const { return times.empty() ? 0.0f : times.back(); }
};

}  // namespace bl
