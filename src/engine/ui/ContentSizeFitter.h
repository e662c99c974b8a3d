// Sizes its rectangle to its preferred size along either axis: a label's text, or the stacked children of
// a vertical layout group (a dialog that grows with its question).
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace bl {

class FieldReader;

class ContentSizeFitter : public Cloneable<ContentSizeFitter> {
public:
    enum class Fit { Unconstrained, PreferredSize };

    std::string_view typeName() const override { return "ContentSizeFitter"; }
    // "horizontalFit", "verticalFit": "Unconstrained" or "PreferredSize".
    void readFields(FieldReader& reader);

    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;
};

}  // namespace bl
