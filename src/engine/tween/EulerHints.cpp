// Euler hints keyed by object slot; an entry counts only for the same generation and the same rotation.
#include "engine/tween/EulerHints.h"

#include "engine/core/Euler.h"
#include "engine/scene/Node.h"

namespace bl {
namespace {
constexpr size_t kPruneAbove = 1024;
}

glm::vec3 EulerHints::localEuler(const Node& node) const {
    auto it = hints_.find(node.objectSlot());
    if (it != hints_.end() && it->second.generation == node.objectGeneration() &&
        it->second.rotation == node.localRotation())
        return it->second.degrees;
    return node.localEulerAngles();
}

void EulerHints::setLocalEuler(Node& node, const glm::vec3& degrees) {
    node.setLocalEulerAngles(degrees);
    if (hints_.size() > kPruneAbove) forgetDeadNodes();
    hints_[node.objectSlot()] = {node.objectGeneration(), node.localRotation(), degrees};
}

void EulerHints::forgetDeadNodes() {
    std::erase_if(hints_,
                  [](const auto& entry) { return Object::lookup(entry.first, entry.second.generation) == nullptr; });
}

}  // namespace bl
