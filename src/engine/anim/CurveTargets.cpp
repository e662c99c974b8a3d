/*
 * Writes sampled curve values to node transforms, active flags and component properties. apply
 * goes through resolve, which looks up a curve's object on first use and keeps the result in the
 * slot the curve names. reset sets the number of slots and has to come before the first apply,
 * since a curve whose slot is out of range is dropped without a message.
 */
#include "engine/anim/CurveTargets.h"

#include "engine/core/Euler.h"
#include "engine/core/Log.h"

namespace bl {

void CurveTargets::reset(int slotCount) { targets_.assign(static_cast<size_t>(slotCount), Target{}); }

CurveTargets::Target* CurveTargets::resolve(const AnimationCurve& curve, Node& root) {
    if (curve.slot < 0 || static_cast<size_t>(curve.slot) >= targets_.size()) return nullptr;
    Target& target = targets_[static_cast<size_t>(curve.slot)];
    if (target.resolved) return &target;
    // Set before the lookup so that a failure is remembered too: later samples find an empty node
    // handle, write nothing and log nothing, even if the object appears afterwards.
    target.resolved = true;
    Node* node = curve.path.empty() ? &root : root.findPath(curve.path);
    if (!node) {
        Log::warning("Animator on " + root.path() + ": no object " + curve.path + " to animate");
        return &target;
    }
    target.node = node;
    if (curve.target == CurveTarget::Property) {
        for (auto& component : node->components())
            if (component->typeName() == curve.property->component) {
                target.component = component.get();
                break;
            }
        if (!target.component)
            Log::warning("Animator on " + root.path() + ": " + node->path() + " has no " + curve.property->component +
                         " to animate");
    }
    return &target;
}

void CurveTargets::apply(const AnimationCurve& curve, const glm::vec4& value, Node& root) {
    Target* target = resolve(curve, root);
    Node* node = target ? target->node.get() : nullptr;
    if (!node) return;
    // A one-axis curve changes that component and keeps the others as they are.
    auto withAxis = [&curve, &value](glm::vec3 current) {
        // A negative axis takes x, y and z from value. Otherwise the number is in value.x: axis 1
        // with value.x 5 turns (1, 2, 3) into (1, 5, 3).
        if (curve.axis < 0) return glm::vec3(value);
        current[curve.axis] = value.x;
        return current;
    };
    switch (curve.target) {
        case CurveTarget::Position:
            node->setLocalPosition(withAxis(node->localPosition()));
            break;
        case CurveTarget::Rotation:
            if (curve.axis < 0)
                node->setLocalRotation(quatFromEuler(glm::vec3(value)));
            else
                node->setLocalEulerAngles(withAxis(node->localEulerAngles()));
            break;
        case CurveTarget::Scale:
            node->setLocalScale(withAxis(node->localScale()));
            break;
        case CurveTarget::Active:
            // The threshold makes a switch of an interpolated value: 0.49 is off, 0.5 is on.
            // setActive is called only when the state changes.
            if (node->activeSelf() != (value.x >= 0.5f)) node->setActive(value.x >= 0.5f);
            break;
        case CurveTarget::Property:
            if (Component* component = target->component.get()) curve.property->set(*component, value);
            break;
    }
}

}  // namespace bl
