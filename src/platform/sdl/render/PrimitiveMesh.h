// The unit primitives every shape is drawn from, flat-shaded (each face its own vertices and normal, so low-poly facets
// read clearly) and indexed (a four-sided face shares its corners between its two triangles). Front faces wind
// counter-clockwise as seen from outside.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Shape.h"

namespace bl {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

struct PrimitiveMesh {
    // Round shapes come in two sets of facets: the coarse one serves shapes small on screen.
    enum class Detail { Fine, Coarse };
    // Below this many pixels across, round shapes are drawn coarse.
    static constexpr float kFineFromPixels = 80.0f;

    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;  // three per triangle

    // Centred at the origin, spanning [-0.5, 0.5] on each axis, as the Shape component describes them.
    static PrimitiveMesh build(ShapeKind kind, Detail detail);
    static bool isRound(ShapeKind kind) {
        return kind == ShapeKind::Cylinder || kind == ShapeKind::Sphere || kind == ShapeKind::Cone;
    }
    // Closed solids hide their back faces; the quad is seen from both sides.
    static bool isClosed(ShapeKind kind) { return kind != ShapeKind::Quad; }
};

}  // namespace bl
