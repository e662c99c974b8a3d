// What one tween reads and writes: a node's position, rotation or scale, or a caller's getter and setter.
#pragma once

#include <functional>

#include <glm/glm.hpp>

namespace bl {

class Node;
class EulerHints;

enum class TweenProperty {
    None,           // a delayed call: nothing to write
    LocalPosition,  // also the local Bézier path
    WorldPosition,
    LocalEuler,
    WorldEuler,
    LocalScale,
    Custom,  // a getter and setter on the target node
    Steps,   // a plain value handed to a callback each step
};

struct TweenChannel {
    TweenProperty property = TweenProperty::None;
    // One component (0, 1, 2) of the node property, or -1 for all. A one-axis move writes only its
    // axis; a one-angle rotation keeps the other two angles it started with.
    int axis = -1;
    // Components the caller speaks in: 3 for node properties, 1 to 4 for custom and plain values.
    int size = 3;
    std::function<glm::vec4()> get;
    std::function<void(const glm::vec4&)> set;

    bool isRotation() const { return property == TweenProperty::LocalEuler || property == TweenProperty::WorldEuler; }
    bool writesNode() const { return property != TweenProperty::None && property != TweenProperty::Steps; }

    // The whole current value (all three components for node properties).
    glm::vec4 read(const Node* node, const EulerHints& hints) const;
    void write(Node* node, const glm::vec4& value, EulerHints& hints) const;
};

}  // namespace bl
