// A coloured primitive that renderers draw and colliders fit: box, cylinder, sphere, quad, cone or wedge,
// of a local size centred at an offset from its node. The colour is this copy's own, so tinting one
// instance never tints another; `enabled` says whether it is drawn.
#pragma once

#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

namespace bl {

class FieldReader;

// Unit primitives, centred at the origin and spanning [-0.5, 0.5] on each axis before size and offset:
// cylinders and cones stand along +y (the cone's tip up); the quad lies in the x-y plane facing -z,
// towards the camera; the wedge is a box whose top slopes from full height at -z down to nothing at +z.
enum class ShapeKind { Box, Cylinder, Sphere, Quad, Cone, Wedge };

std::string_view shapeKindName(ShapeKind kind);
std::optional<ShapeKind> shapeKindFromName(std::string_view name);

class Shape : public Cloneable<Shape> {
public:
    Shape() = default;
    explicit Shape(ShapeKind kind, glm::vec3 size = glm::vec3(1.0f), glm::vec4 color = glm::vec4(1.0f))
        : kind(kind), size(size), color(color) {}

    std::string_view typeName() const override { return "Shape"; }
    void readFields(FieldReader& reader);

    ShapeKind kind = ShapeKind::Box;
    glm::vec3 size{1.0f};    // in the node's local units
    glm::vec3 offset{0.0f};  // centre, in the node's local space
    glm::vec4 color{1.0f};   // rgb and alpha in 0..1: the object's (first and only) material colour
    bool unlit = false;      // signs and screens: drawn at full colour, no shading

    // What the shape covers in its node's local space (a quad has no depth).
    Bounds localBounds() const;
    // The unit primitive's placement in the node's local space: translate(offset) × scale(size).
    glm::mat4 localMatrix() const;
};

}  // namespace bl
