/*
 * Climbs from a node through its parents until it meets a canvas root drawn this frame; null gives
 * false.
 */
#include "platform/sdl/render/InterfaceFrame.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace bl {

bool InterfaceFrame::covers(const Node* node) const {
    if (canvasRoots.empty()) return false;
    for (const Node* n = node; n; n = n->parent())
        if (std::find(canvasRoots.begin(), canvasRoots.end(), n) != canvasRoots.end()) return true;
    return false;
}

}  // namespace bl
