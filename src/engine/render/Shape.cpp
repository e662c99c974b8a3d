/*
 * Loads a shape's fields and works out the space it covers and the matrix that places its unit
 * primitive. Kind names are converted both ways through one table.
 */
#include "engine/render/Shape.h"

#include <array>
#include <string>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/FieldReader.h"

namespace bl {
namespace {
// A new kind needs a row here and a larger array size; without a row its name is rejected on load
// and shapeKindName() reports it as "box".
constexpr std::array<std::pair<ShapeKind, std::string_view>, 6> kindNames{{{ShapeKind::Box, "box"},
                                                                           {ShapeKind::Cylinder, "cylinder"},
                                                                           {ShapeKind::Sphere, "sphere"},
                                                                           {ShapeKind::Quad, "quad"},
                                                                           {ShapeKind::Cone, "cone"},
                                                                           {ShapeKind::Wedge, "wedge"}}};
}  // namespace

std::string_view shapeKindName(ShapeKind kind) {
    for (auto& [k, name] : kindNames)
        if (k == kind) return name;
    return "box";
}

// The match is exact and case-sensitive: "Box" gives nullopt.
std::optional<ShapeKind> shapeKindFromName(std::string_view name) {
    for (auto& [k, kindName] : kindNames)
        if (kindName == name) return k;
    return std::nullopt;
}

void Shape::readFields(FieldReader& reader) {
    reader.read("enabled", enabled_);
    // A missing kind leaves the current one in place; an unknown name fails the read and also
    // leaves it unchanged.
    if (reader.has("kind")) {
        std::string name;
        reader.read("kind", name);
        if (auto parsed = shapeKindFromName(name))
            kind = *parsed;
        else
            reader.fail("unknown shape kind \"" + name + "\" (box, cylinder, sphere, quad, cone, wedge)");
    }
    reader.read("size", size);
    reader.read("offset", offset);
    reader.read("color", color);
    reader.read("unlit", unlit);
}

Bounds Shape::localBounds() const {
    glm::vec3 extent = size;
    // The quad is flat, so its size.z must not thicken the box.
    if (kind == ShapeKind::Quad) extent.z = 0.0f;
    return Bounds::fromCenterSize(offset, extent);
}

// The scale applies first, so size does not stretch the offset: with size 2 and offset 1 on x, the
// primitive's edge at 0.5 lands at 2.
glm::mat4 Shape::localMatrix() const { return glm::scale(glm::translate(glm::mat4(1.0f), offset), size); }

}  // namespace bl
