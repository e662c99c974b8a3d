// A rotary handle of the lift mechanism (or its gauge arrow): its kind, its position 0 … 3 and its weight.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace bl {

class FieldReader;

class PLiftSettingsPuzzlePart : public Cloneable<PLiftSettingsPuzzlePart> {
public:
    static constexpr int MULTIPLYING = 3;

    std::string_view typeName() const override { return "PLiftSettingsPuzzlePart"; }
    // "handleType" (3: multiplies the running value; any other: adds), "curentRotation", "index".
    void readFields(FieldReader& reader);

    int handleType = 0;
    int curentRotation = 0;
    int index = 1;
};

}  // namespace bl
