// A picture on a rectangle: a colour with alpha and a sprite name (renderers draw a rounded rectangle or
// a built-in pattern by that name). Drawn while enabled. raycastTarget false lets taps through: backdrops,
// shades, speech boards and banners are pictures that do not block.
#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/ui/RaycastTarget.h"

namespace bl {

class FieldReader;

class Image : public Cloneable<Image, RaycastTarget> {
public:
    std::string_view typeName() const override { return "Image"; }
    // "color", "sprite", "raycastTarget".
    void readFields(FieldReader& reader);
    bool blocksTaps() const override { return enabled() && raycastTarget; }

    glm::vec4 color{1.0f};
    std::string sprite;
    bool raycastTarget = true;

    float alpha() const { return color.a; }
    void setAlpha(float alpha) { color.a = alpha; }
};

}  // namespace bl
