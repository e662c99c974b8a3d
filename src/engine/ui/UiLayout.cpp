// Layout passes: content size fitters, vertical layout groups, anchors and scroll bounds.
#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace bl {
namespace {

// Sizes and places a tree of interface nodes. treeOf finds or builds the flat list for a top node,
// and layoutTree runs over it: fitWidths forwards, fitHeights backwards, then a forward pass for
// the final rectangles. These steps share entries_ and topParent_, which must be set before
// parentRectOf is called, and an entry's rect is the running result its children read.
// preferredWidth and preferredHeight do without the list and walk the nodes themselves.
bool fits(const ContentSizeFitter* fitter, ContentSizeFitter::Fit ContentSizeFitter::*axis) {
    return fitter && fitter->*axis == ContentSizeFitter::Fit::PreferredSize;
}

// Children a layout group arranges: active, with a rectangle (the slow path, for measuring only).
template <class F>
void forEachLaidOutChild(const Node& group, F&& visit) {
    for (size_t i = 0; i < group.childCount(); ++i) {
        const Node* child = group.child(i);
        if (!child->activeSelf()) continue;
        if (const auto* rect = child->getComponent<RectTransform>()) visit(*child, *rect);
    }
}

const glm::vec2 kTopLeft{0.0f, 1.0f};

}  // namespace

float UiLayout::preferredWidth(const Node& node) {
    const UiParts parts = UiParts::of(node);
    if (parts.text) return parts.text->preferredWidth();
    if (const auto* group = parts.layoutGroup) {
        // Stacked children share one column, so the widest one counts and spacing plays no part:
        // children of 80 and 120 with paddings of 10 and 10 give 140.
        float widest = 0.0f;
        forEachLaidOutChild(
            node, [&](const Node& child, const RectTransform&) { widest = std::max(widest, preferredWidth(child)); });
        return group->paddingLeft + group->paddingRight + widest;
    }
    return parts.rect ? parts.rect->width() : 0.0f;
}

float UiLayout::preferredHeight(const Node& node) {
    const UiParts parts = UiParts::of(node);
    if (parts.text) return parts.text->preferredHeight();
    if (const auto* group = parts.layoutGroup) {
        float total = group->paddingTop + group->paddingBottom;
        int count = 0;
        forEachLaidOutChild(node, [&](const Node& child, const RectTransform& rect) {
            total += group->childControlHeight ? preferredHeight(child) : rect.height();
            ++count;
        });
        // Spacing lies only between children: three of height 30, spacing 5 and paddings of 10 and
        // 10 give 20 + 90 + 10 = 120. The max keeps an empty group from subtracting one spacing.
        return total + group->spacing * static_cast<float>(std::max(0, count - 1));
    }
    return parts.rect ? parts.rect->height() : 0.0f;
}

UiLayout::Tree& UiLayout::treeOf(Node& top) {
    if (structureRevision_ != Node::structureRevision()) {
        // Trees are matched by top alone, so clearing it retires the node and component pointers
        // in the entries while their vectors keep their memory.
        for (Tree& tree : trees_) tree.top = nullptr;
        structureRevision_ = Node::structureRevision();
    }
    Tree* free = nullptr;
    for (Tree& tree : trees_) {
        if (tree.top == &top) return tree;
        if (!tree.top && !free) free = &tree;
    }
    constexpr size_t kMaxTrees = 32;  // forced layouts of many subtrees: start over rather than grow
    if (!free && trees_.size() >= kMaxTrees) {
        for (Tree& tree : trees_) tree.top = nullptr;
        free = &trees_.front();
    }
    // A deque leaves its other elements where they are when it grows at the end, so references to
    // trees stay valid.
    if (!free) free = &trees_.emplace_back();
    free->top = &top;
    free->entries.clear();
    free->scrollViews.clear();
    free->sizing = false;
    entries_ = &free->entries;
    gather(*free, top, -1);
    return *free;
}

void UiLayout::layoutTree(Node& top) {
    Tree& tree = treeOf(top);
    std::vector<Entry>& entries = tree.entries;
    entries_ = &entries;
    // The top's parent is outside the list, so its rectangle is fetched here for parentRectOf to
    // return at index -1.
    topParent_ = RectTransform::parentRectOf(top);

    if (tree.sizing) {
        for (Entry& entry : entries) fitWidths(entry);
        // Parents come before their children in the list, so walking it backwards reaches each
        // child before its parent.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) fitHeights(*it);
    }
    // The rectangles are worked out again because fitHeights read each parent's rectangle before
    // that parent had its own final height.
    for (Entry& entry : entries) {
        const Rect& parent = parentRectOf(entry);
        entry.rect = entry.parts.ownRect(parent);
        const bool placedByCanvas = entry.parts.canvas && entry.parts.canvas->drivesItsNode();
        if (entry.parts.rect && !placedByCanvas) entry.parts.rect->syncPosition(parent);
    }
    // Inner scroll views first: their content is part of the outer ones'.
    for (auto it = tree.scrollViews.rbegin(); it != tree.scrollViews.rend(); ++it)
        entries[*it].parts.scroll->clampContent();
}

void UiLayout::gather(Tree& tree, Node& node, int parent) {
    std::vector<Entry>& entries = tree.entries;
    const int index = static_cast<int>(entries.size());
    entries.push_back({&node, UiParts::of(node), parent, -1, -1, Rect{}});
    // This reference is used up before the recursion below, whose push_back may move the entries
    // and leave it dangling.
    const UiParts& parts = entries.back().parts;
    if (parts.fitter || parts.layoutGroup) tree.sizing = true;
    if (parts.scroll) tree.scrollViews.push_back(index);
    int previous = -1;
    for (size_t i = 0; i < node.childCount(); ++i) {
        Node* child = node.child(i);
        if (!child->activeSelf()) continue;
        const int childIndex = static_cast<int>(entries.size());
        gather(tree, *child, index);
        // Links are written through indices, which stay right when the vector grows. The first
        // active child hangs on the parent, each later one on the sibling before it.
        if (previous < 0)
            entries[index].firstChild = childIndex;
        else
            entries[previous].nextSibling = childIndex;
        previous = childIndex;
    }
}

const Rect& UiLayout::parentRectOf(const Entry& entry) const {
    return entry.parent < 0 ? topParent_ : (*entries_)[entry.parent].rect;
}

void UiLayout::fitWidths(Entry& entry) {
    const Rect& parent = parentRectOf(entry);
    RectTransform* rect = entry.parts.rect;
    if (rect && fits(entry.parts.fitter, &ContentSizeFitter::horizontalFit))
        rect->setSizeIn(parent, {preferredWidth(*entry.node), rect->rectWithin(parent).height()});
    // Taken after the fitter has set the width, since the children's widths below are derived from
    // it.
    entry.rect = entry.parts.ownRect(parent);
    const VerticalLayoutGroup* group = entry.parts.layoutGroup;
    if (!group) return;
    const float innerWidth = entry.rect.width() - group->paddingLeft - group->paddingRight;
    for (int c = entry.firstChild; c >= 0; c = (*entries_)[c].nextSibling) {
        RectTransform* childRect = (*entries_)[c].parts.rect;
        if (!childRect) continue;
        // Stacking measures from the group's top left corner (y runs up, so the top is 1), which
        // needs both anchors there.
        if (childRect->anchorMin() != kTopLeft || childRect->anchorMax() != kTopLeft)
            childRect->setAnchors(kTopLeft, kTopLeft);
        if (group->childControlWidth)
            childRect->setSizeIn(entry.rect, {innerWidth, childRect->rectWithin(entry.rect).height()});
    }
}

void UiLayout::fitHeights(Entry& entry) {
    const Rect& parent = parentRectOf(entry);
    entry.rect = entry.parts.ownRect(parent);
    // Children are stacked before the group's own height is fitted. Their offsets count from the
    // top edge they are anchored to, so they still hold when that height changes.
    if (entry.parts.layoutGroup) stackChildren(entry);
    RectTransform* rect = entry.parts.rect;
    if (rect && fits(entry.parts.fitter, &ContentSizeFitter::verticalFit)) {
        rect->setSizeIn(parent, {rect->rectWithin(parent).width(), preferredHeight(*entry.node)});
        entry.rect = entry.parts.ownRect(parent);
    }
}

void UiLayout::stackChildren(const Entry& groupEntry) {
    const VerticalLayoutGroup& group = *groupEntry.parts.layoutGroup;
    const Rect& own = groupEntry.rect;
    float top = -group.paddingTop;  // below the group's top edge, where the children are anchored
    for (int c = groupEntry.firstChild; c >= 0; c = (*entries_)[c].nextSibling) {
        const Entry& child = (*entries_)[c];
        RectTransform* rect = child.parts.rect;
        if (!rect) continue;
        if (group.childControlHeight) {
            const float width = rect->rectWithin(own).width();
            // A label is measured at the width it has now, because wrapping makes its height
            // depend on that width.
            const float height =
                child.parts.text ? child.parts.text->preferredHeightAt(width) : preferredHeight(*child.node);
            rect->setSizeIn(own, {width, height});
        }
        const glm::vec2 size = rect->rectWithin(own).size;
        const glm::vec2 pivot = rect->pivot();
        // The anchored position is that of the pivot, not of a corner. With top at -10, a child 50
        // high and pivot.y 0.5, y is -10 - 25 = -35; with spacing 5 the next child's top is then
        // -65.
        rect->setAnchoredPositionIn(own, {group.paddingLeft + pivot.x * size.x, top - (1.0f - pivot.y) * size.y});
        top -= size.y + group.spacing;
    }
}

}  // namespace bl
