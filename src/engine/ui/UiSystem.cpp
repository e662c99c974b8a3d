// The interface system: canvas bookkeeping, per-frame layout, raycasts and pointer events.
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRaycaster.h"

namespace bl {
namespace {

// Sibling indices from the top level down: compares as preorder position.
std::vector<int> hierarchyKey(const Node& node) {
    // The climb ends at the node without a parent, which adds no index of its own. A node with
    // sibling index 2, under one with index 1 below the root, pushes 2 then 1, reversed to {1, 2}.
    // Its parent's key {1} is a prefix of that and so sorts first.
    std::vector<int> key;
    for (const Node* n = &node; n && n->parent(); n = n->parent()) key.push_back(n->siblingIndex());
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

void UiSystem::addCanvas(Canvas* canvas) {
    // Handles that have gone empty are swept out at each sign-in, and a canvas already listed
    // isn't added twice.
    std::erase_if(canvases_, [](const Handle<Canvas>& h) { return h.isNone(); });
    if (std::find(canvases_.begin(), canvases_.end(), Handle<Canvas>(canvas)) == canvases_.end())
        canvases_.emplace_back(canvas);
    drawEntriesValid_ = false;
}

void UiSystem::removeCanvas(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const Handle<Canvas>& h) { return h.isNone() || h == canvas; });
    drawEntriesValid_ = false;
}

std::vector<Canvas*> UiSystem::canvasesInDrawOrder() const {
    // isActiveAndEnabled is tested during a rebuild and not on later calls, so a canvas that turns
    // on or off has to go through addCanvas or removeCanvas. The entries hold plain pointers,
    // which is a second reason to sign out before a canvas goes.
    if (!drawEntriesValid_ || drawEntriesRevision_ != Node::structureRevision()) {
        drawEntries_.clear();
        for (const Handle<Canvas>& handle : canvases_)
            if (Canvas* canvas = handle.get(); canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas())
                drawEntries_.push_back({canvas, hierarchyKey(*canvas->node())});
        drawEntriesRevision_ = Node::structureRevision();
        drawEntriesValid_ = true;
    }
    // Sorting pointers leaves the cached entries in place and spares copying their key vectors.
    std::vector<const DrawEntry*> entries;
    entries.reserve(drawEntries_.size());
    for (const DrawEntry& entry : drawEntries_) entries.push_back(&entry);
    // With sort orders 0, 0 and 1 and keys {2}, {0, 1} and {0}, the result is {0, 1}, {2}, then
    // {0}: the key decides just between equal sort orders.
    std::stable_sort(entries.begin(), entries.end(), [](const DrawEntry* a, const DrawEntry* b) {
        if (a->canvas->sortOrder != b->canvas->sortOrder) return a->canvas->sortOrder < b->canvas->sortOrder;
        return a->key < b->key;
    });
    std::vector<Canvas*> ordered;
    ordered.reserve(entries.size());
    for (const DrawEntry* e : entries) ordered.push_back(e->canvas);
    return ordered;
}

std::vector<Canvas*> UiSystem::canvasesOf(const Scene& scene) const {
    std::vector<Canvas*> ordered = canvasesInDrawOrder();
    std::erase_if(ordered, [&scene](const Canvas* c) { return c->node()->scene() != &scene; });
    return ordered;
}

void UiSystem::layout(Scene& scene) {
    for (Canvas* canvas : canvasesOf(scene)) {
        canvas->place();
        layout_.layoutTree(*canvas->node());
    }
}

void UiSystem::forceImmediateLayout(Node& node) {
    // A node without a Canvas of its own skips the placing, and its subtree is laid out within
    // whatever placement it already has.
    if (auto* canvas = node.getComponent<Canvas>()) canvas->place();
    layout_.layoutTree(node);
}

Node* UiSystem::raycast(Scene& scene, glm::vec2 pixel) {
    const Camera* camera = camera_.get();
    if (!camera) return nullptr;
    return UiRaycaster::raycast(canvasesOf(scene), *camera, pixel);
}

void UiSystem::onPointerDown(int fingerId, Node* hit, glm::vec2 pixel) { pointer_.down(fingerId, hit, pixel); }
void UiSystem::onPointerMove(int fingerId, glm::vec2 pixel) { pointer_.move(fingerId, pixel); }
void UiSystem::onPointerUp(int fingerId, Node* hit, glm::vec2 pixel) { pointer_.up(fingerId, hit, pixel); }

}  // namespace bl
