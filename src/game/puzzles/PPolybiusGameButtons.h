// Which of the arcade cabinet's two buttons an object is.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace bl {

class FieldReader;

enum class PolubiusButtons { LEFT = 0, RIGHT = 1 };

class PPolybiusGameButtons : public Cloneable<PPolybiusGameButtons> {
public:
    std::string_view typeName() const override { return "PPolybiusGameButtons"; }
    // "buttonSide": "LEFT" or "RIGHT".
    void readFields(FieldReader& reader);

    PolubiusButtons buttonSide = PolubiusButtons::LEFT;
};

}  // namespace bl
