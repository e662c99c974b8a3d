/*
 * Measures the space a node's shapes take up, first as a world box gathered recursively over its
 * active subtree, then as a pixel box for a given camera.
 */
#include "engine/render/ShapeBounds.h"

#include "engine/render/Camera.h"
#include "engine/render/Shape.h"
#include "engine/scene/Node.h"

namespace bl {

Bounds worldShapeBounds(const Node& node) {
    Bounds bounds;
    if (!node.activeInHierarchy()) return bounds;
    // Read every frame for speech boards: walks the components without collecting them.
    for (const auto& component : node.components())
        if (const auto* shape = dynamic_cast<const Shape*>(component.get()))
            bounds.encapsulate(shape->localBounds().transformed(node.localToWorld()));
    // An inactive or shapeless child returns an empty box, which encapsulate() ignores.
    for (size_t i = 0; i < node.childCount(); ++i) bounds.encapsulate(worldShapeBounds(*node.child(i)));
    return bounds;
}

ScreenBox screenBoxOf(const Bounds& world, const Camera& camera) {
    // Starts inside out, so the first corner sets both min and max.
    ScreenBox box{glm::vec2(1e30f), glm::vec2(-1e30f)};
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of corner picks an axis's far side: 5 is binary 101, giving max.x, min.y,
        // max.z. All eight are needed because a turned camera can put any of them outermost.
        const glm::vec3 p{corner & 1 ? world.max.x : world.min.x, corner & 2 ? world.max.y : world.min.y,
                          corner & 4 ? world.max.z : world.min.z};
        const glm::vec2 onScreen(camera.worldToScreenPoint(p));
        box.min = glm::min(box.min, onScreen);
        box.max = glm::max(box.max, onScreen);
    }
    return box;
}

}  // namespace bl
