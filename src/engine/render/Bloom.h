// The bloom image effect on a camera: on for high graphics quality, off for low. Renderers read it.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace bl {

class FieldReader;

class Bloom : public Cloneable<Bloom> {
public:
    std::string_view typeName() const override { return "Bloom"; }
    void readFields(FieldReader& reader);

    float intensity = 1.0f;
    float threshold = 0.8f;  // brightness above which pixels glow
};

}  // namespace bl
