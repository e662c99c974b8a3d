// Sorting a node's components into interface parts, with the kind of each component type cached.
#include "engine/ui/UiParts.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace bl {
namespace {

// Sorts a node's components into the slots of UiParts. kindOf turns a component's dynamic type
// into a set of these bits, running the casts once per type and remembering the answer;
// UiParts::of then tests the bits and fills the slots. They are flags rather than plain values
// because one component can be several kinds at once, such as a scroll view that is also a raycast
// target.
enum Kind : unsigned {
    kRect = 1u << 0,
    kCanvas = 1u << 1,
    kGroup = 1u << 2,
    kText = 1u << 3,
    kLayoutGroup = 1u << 4,
    kFitter = 1u << 5,
    kScroll = 1u << 6,
    kRaycastTarget = 1u << 7,
};

template <class T>
unsigned kindIf(const Component& c, unsigned kind) {
    return dynamic_cast<const T*>(&c) ? kind : 0u;
}

unsigned kindOf(const Component& component) {
    static std::vector<std::pair<const std::type_info*, unsigned>> known;
    const std::type_info* type = &typeid(component);
    // A linear search by type address. Types with no interface kind are remembered too, as 0, so
    // they also skip the casts next time.
    for (const auto& [seen, kind] : known)
        if (seen == type) return kind;
    const unsigned kind = kindIf<RectTransform>(component, kRect) | kindIf<Canvas>(component, kCanvas) |
                          kindIf<CanvasGroup>(component, kGroup) | kindIf<Text>(component, kText) |
                          kindIf<VerticalLayoutGroup>(component, kLayoutGroup) |
                          kindIf<ContentSizeFitter>(component, kFitter) | kindIf<ScrollView>(component, kScroll) |
                          kindIf<RaycastTarget>(component, kRaycastTarget);
    known.emplace_back(type, kind);
    return kind;
}

// The first enabled component wins and later ones are ignored. The static_cast relies on the
// caller having tested the kind bit for T.
template <class T>
void keepFirstEnabled(T*& slot, Component* component) {
    if (!slot && component->enabled()) slot = static_cast<T*>(component);
}

}  // namespace

UiParts UiParts::of(const Node& node) {
    UiParts parts;
    for (const auto& owned : node.components()) {
        Component* c = owned.get();
        const unsigned kind = kindOf(*c);
        if (!kind) continue;
        // Unlike the other slots, the rectangle is taken even when its component is disabled.
        if ((kind & kRect) && !parts.rect) parts.rect = static_cast<RectTransform*>(c);
        if (kind & kCanvas) keepFirstEnabled(parts.canvas, c);
        if (kind & kText) keepFirstEnabled(parts.text, c);
        if (kind & kLayoutGroup) keepFirstEnabled(parts.layoutGroup, c);
        if (kind & kFitter) keepFirstEnabled(parts.fitter, c);
        if (kind & kScroll) keepFirstEnabled(parts.scroll, c);
        // One enabled group that lets taps through is enough, whatever other groups the node has.
        if ((kind & kGroup) && c->enabled() && !static_cast<CanvasGroup*>(c)->blocksRaycasts())
            parts.groupBlocksRaycasts = false;
        if ((kind & kRaycastTarget) && static_cast<RaycastTarget*>(c)->blocksTaps()) parts.blocksTaps = true;
    }
    return parts;
}

Rect UiParts::ownRect(const Rect& parent) const {
    // A canvas that does not drive its node yields to the node's own rectangle and supplies the
    // area only when there is none.
    if (canvas && (canvas->drivesItsNode() || !rect)) return canvas->rect();
    return rect ? rect->rectWithin(parent) : Rect{};
}

}  // namespace bl
