/*
 * Climbs from an element through its parents to the first enabled layer mark; a null element gives
 * false.
 */
#include "engine/ui/TapSwallowingLayer.h"

#include "engine/scene/Node.h"

namespace bl {

bool TapSwallowingLayer::holds(const Node* element) {
    for (const Node* node = element; node; node = node->parent())
        if (const auto* layer = node->getComponent<TapSwallowingLayer>(); layer && layer->enabled()) return true;
    return false;
}

}  // namespace bl
