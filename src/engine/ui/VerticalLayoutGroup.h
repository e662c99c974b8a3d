// Stacks the active child rectangles from the top in creation order, with padding and spacing. With
// childControlWidth each child spans the group's width (less padding); with childControlHeight each
// child gets its preferred height (a label's wrapped height).
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace bl {

class FieldReader;

class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup> {
public:
    std::string_view typeName() const override { return "VerticalLayoutGroup"; }
    // "spacing", "paddingLeft", "paddingRight", "paddingTop", "paddingBottom", "childControlWidth",
    // "childControlHeight".
    void readFields(FieldReader& reader);

    float spacing = 0.0f;
    float paddingLeft = 0.0f, paddingRight = 0.0f, paddingTop = 0.0f, paddingBottom = 0.0f;
    bool childControlWidth = true;
    bool childControlHeight = true;
};

}  // namespace bl
