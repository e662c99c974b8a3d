// The interface components of one node, found in one pass over its components. Layout and raycasts look
// at every interface node every frame, so each component's kind is worked out once per component type
// (subclasses included) and then only looked up.
#pragma once

#include "engine/ui/Rect.h"

namespace bl {

class Node;
class RectTransform;
class Canvas;
class Text;
class VerticalLayoutGroup;
class ContentSizeFitter;
class ScrollView;

struct UiParts {
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;                    // enabled
    Text* text = nullptr;                        // enabled
    VerticalLayoutGroup* layoutGroup = nullptr;  // enabled
    ContentSizeFitter* fitter = nullptr;         // enabled
    ScrollView* scroll = nullptr;                // enabled
    bool blocksTaps = false;                     // an enabled button, toggle, scroll view or blocking picture
    bool groupBlocksRaycasts = true;             // false when an enabled canvas group here lets taps through

    static UiParts of(const Node& node);
    // The rectangle the node gives its children, given its parent's: its own rectangle, a driving
    // canvas's area, or an empty one for a node that is no interface element.
    Rect ownRect(const Rect& parent) const;
};

}  // namespace bl
