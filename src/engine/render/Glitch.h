// The glitch image effect on a camera: strengths of the picture's jitter, its vertical flips and its
// colour split. Renderers read it and draw its noise from the engine's visual random stream.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace bl {

class FieldReader;

class Glitch : public Cloneable<Glitch> {
public:
    std::string_view typeName() const override { return "Glitch"; }
    void readFields(FieldReader& reader);

    float intensity = 0.0f;
    float flipIntensity = 0.0f;
    float colorIntensity = 0.0f;
};

}  // namespace bl
