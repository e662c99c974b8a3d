// The interface: lays out every active root canvas (before picking and after the frame's changes), finds
// the interface element under a pixel, and turns pointer events into clicks, toggles and scrolling.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/ui/MainCameraCache.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPointer.h"

namespace bl {

class Scene;
class Node;
class Canvas;

class UiSystem {
public:
    // Places each root canvas in front of the camera and lays out its tree.
    void layout(Scene& scene);
    // Lays out node's tree now, so sizes and fitted panels are current before they are measured.
    void forceImmediateLayout(Node& node);

    // The topmost interface element under the pixel that blocks taps (buttons, toggles, scroll views,
    // pictures with raycastTarget), or nullptr. The input system asks this before picking 3D colliders.
    Node* raycast(Scene& scene, glm::vec2 pixel);
    // Pointer events from the input system; hit is what raycast gave at that pixel.
    void onPointerDown(int fingerId, Node* hit, glm::vec2 pixel);
    void onPointerMove(int fingerId, glm::vec2 pixel);
    void onPointerUp(int fingerId, Node* hit, glm::vec2 pixel);

    // Active root canvases, bottom first: by sort order, then hierarchy order. Renderers draw each tree
    // parent before children, children in order.
    std::vector<Canvas*> canvasesInDrawOrder() const;

    // Canvases sign in while they are enabled and active.
    void addCanvas(Canvas* canvas);
    void removeCanvas(Canvas* canvas);

private:
    std::vector<Canvas*> canvasesOf(const Scene& scene) const;

    struct DrawEntry {
        Canvas* canvas;
        std::vector<int> key;  // sibling indices from the top level down
    };
    std::vector<Handle<Canvas>> canvases_;
    // The active root canvases with their places in the hierarchy, kept until the tree's shape or the
    // signed-in canvases change (sort orders are read at each call).
    mutable std::vector<DrawEntry> drawEntries_;
    mutable unsigned long long drawEntriesRevision_ = 0;
    mutable bool drawEntriesValid_ = false;
    UiLayout layout_;
    UiPointer pointer_;
    MainCameraCache camera_;
};

}  // namespace bl
