// Group alpha and interactability, gathered up the hierarchy.
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/FieldReader.h"
#include "engine/scene/Node.h"

namespace bl {

// Reads a group's settings and answers for a node by walking from it up to the root. Disabled
// groups are skipped, so with no enabled group the alpha is 1 and the node is interactable.
void CanvasGroup::readFields(FieldReader& reader) {
    reader.read("alpha", alpha_);
    reader.read("blocksRaycasts", blocksRaycasts_);
    reader.read("interactable", interactable_);
}

float CanvasGroup::alphaAt(const Node& node) {
    // Nested groups of 0.5 and 0.8 give 0.4.
    float product = 1.0f;
    for (const Node* n = &node; n; n = n->parent())
        for (const CanvasGroup* group : n->getComponents<CanvasGroup>())
            if (group->enabled()) product *= group->alpha_;
    return product;
}

bool CanvasGroup::interactableAt(const Node& node) {
    for (const Node* n = &node; n; n = n->parent())
        for (const CanvasGroup* group : n->getComponents<CanvasGroup>())
            if (group->enabled() && !group->interactable_) return false;
    return true;
}

}  // namespace bl
