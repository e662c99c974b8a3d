// Reading and writing the property a tween drives.
#include "engine/tween/TweenChannel.h"

#include "engine/core/Euler.h"
#include "engine/scene/Node.h"
#include "engine/tween/EulerHints.h"

namespace bl {

// The node is dereferenced unchecked for node properties, so the caller must hold a live one.
// These values fill x, y and z and leave w at 0.
glm::vec4 TweenChannel::read(const Node* node, const EulerHints& hints) const {
    switch (property) {
        case TweenProperty::LocalPosition:
            return glm::vec4(node->localPosition(), 0.0f);
        case TweenProperty::WorldPosition:
            return glm::vec4(node->position(), 0.0f);
        case TweenProperty::LocalEuler:
            // Only the local angles go through the hints; the world angles are read straight from
            // the node.
            return glm::vec4(hints.localEuler(*node), 0.0f);
        case TweenProperty::WorldEuler:
            return glm::vec4(node->eulerAngles(), 0.0f);
        case TweenProperty::LocalScale:
            return glm::vec4(node->localScale(), 0.0f);
        case TweenProperty::Custom:
            return get ? get() : glm::vec4(0.0f);
        // None and Steps have no source to read, so they yield zero.
        default:
            return glm::vec4(0.0f);
    }
}

void TweenChannel::write(Node* node, const glm::vec4& value, EulerHints& hints) const {
    const glm::vec3 v(value);
    // A one-axis move changes only its axis, so moves along other axes can run beside it.
    auto onAxis = [&](glm::vec3 current) {
        // Starts from the node's present value rather than the tween's start: with axis 1, a
        // current (2, 5, 3) and a v of (0, 8, 0), the result is (2, 8, 3).
        if (axis >= 0) {
            current[axis] = v[axis];
            return current;
        }
        return v;
    };
    switch (property) {
        case TweenProperty::LocalPosition:
            node->setLocalPosition(onAxis(node->localPosition()));
            break;
        case TweenProperty::WorldPosition:
            node->setPosition(onAxis(node->position()));
            break;
        case TweenProperty::LocalEuler:
            // Rotations skip onAxis and write all three angles, so v must already carry the two
            // that a one-angle turn keeps.
            hints.setLocalEuler(*node, v);
            break;
        case TweenProperty::WorldEuler:
            node->setRotation(quatFromEuler(v));
            break;
        case TweenProperty::LocalScale:
            node->setLocalScale(onAxis(node->localScale()));
            break;
        case TweenProperty::Custom:
        case TweenProperty::Steps:
            // Passes the full vec4, since values here may use the fourth component that v drops.
            if (set) set(value);
            break;
        case TweenProperty::None:
            break;
    }
}

}  // namespace bl
