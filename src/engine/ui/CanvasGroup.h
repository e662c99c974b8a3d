// Settings for a whole interface subtree: an alpha that multiplies everything drawn below it, whether
// the subtree can stop taps at all, and whether its buttons and toggles react.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace bl {

class FieldReader;
class Node;

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    std::string_view typeName() const override { return "CanvasGroup"; }
    // "alpha", "blocksRaycasts", "interactable".
    void readFields(FieldReader& reader);

    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = alpha; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    // The product of the alphas of the enabled groups on node and above it (what renderers multiply by).
    static float alphaAt(const Node& node);
    // False when an enabled group on node or above it is not interactable.
    static bool interactableAt(const Node& node);

private:
    float alpha_ = 1.0f;
    bool blocksRaycasts_ = true;
    bool interactable_ = true;
};

}  // namespace bl
