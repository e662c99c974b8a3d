// The objects one animator's curves write to: found by path below the animator's node the first time
// a curve is sampled, then kept as checked handles.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"

namespace bl {

class CurveTargets {
public:
    // Forgets every object found so far (a new controller, or a copy on another tree).
    void reset(int slotCount);
    // Writes a sampled value of curve to its object below root; a missing object is reported once.
    void apply(const AnimationCurve& curve, const glm::vec4& value, Node& root);

private:
    struct Target {
        bool resolved = false;
        Handle<Node> node;
        Handle<Component> component;  // property curves only
    };
    Target* resolve(const AnimationCurve& curve, Node& root);

    std::vector<Target> targets_;
};

}  // namespace bl
