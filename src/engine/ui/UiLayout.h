// The interface layout passes over one tree: widths (fitters and layout groups) top down, then heights
// bottom up (children first, so a group knows its children's sizes), then positions top down, so every
// rectangle follows its anchors in its parent's final size; scroll views then keep their content in
// bounds. Children that are not active are skipped. The tree is read into a flat list, which is kept for
// the next layouts of the same tree until any node's children, activity or components change.
#pragma once

#include <deque>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/UiParts.h"

namespace bl {

class Node;

class UiLayout {
public:
    // Lays out top and everything under it (top itself even when it is inactive).
    void layoutTree(Node& top);

    // What a fitter or a layout group asks of a node: a label's text, a group's stacked children,
    // or else the rectangle's own size.
    static float preferredWidth(const Node& node);
    static float preferredHeight(const Node& node);

private:
    struct Entry {
        Node* node;
        UiParts parts;
        int parent;  // index, -1 for the top
        int firstChild = -1;
        int nextSibling = -1;
        Rect rect;  // what it gives its children, as far as the passes have got
    };
    const Rect& parentRectOf(const Entry& entry) const;
    void fitWidths(Entry& entry);
    void fitHeights(Entry& entry);
    void stackChildren(const Entry& group);

    // One tree as read, parents before children.
    struct Tree {
        Node* top = nullptr;
        std::vector<Entry> entries;
        std::vector<int> scrollViews;
        bool sizing = false;  // a fitter or a layout group is in the tree
    };
    Tree& treeOf(Node& top);
    void gather(Tree& tree, Node& node, int parent);

    std::deque<Tree> trees_;  // read at structureRevision_; their memory is reused when they are read again
    unsigned long long structureRevision_ = 0;
    std::vector<Entry>* entries_ = nullptr;  // the tree being laid out
    Rect topParent_;
};

}  // namespace bl
