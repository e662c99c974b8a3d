// Builds the primitives face by face; triangles get their winding from the face's outward normal.
#include "platform/sdl/render/PrimitiveMesh.h"

#include <cmath>
#include <numbers>

namespace bl {
namespace {

// Facets around cylinders and cones, and around and down spheres: enough to read as round, few enough for the software
// rasteriser. Small shapes on screen get the coarse set.
struct Tessellation {
    // Facets around a cylinder or cone; sphereSegments does the same for spheres, and sphereRings
    // counts the bands from pole to pole.
    int round;
    int sphereSegments;
    int sphereRings;
};
// A fine sphere is 2 x 16 pole triangles and 8 x 16 quads, so 96 + 512 = 608 vertices. Larger
// counts must stay within the 65536 vertices that 16-bit indices can reach.
constexpr Tessellation kFine{16, 16, 10};
constexpr Tessellation kCoarse{10, 10, 7};

class MeshBuilder {
public:
    // Coordinates are left-handed: seen from outside along -normal, a front face runs counter-clockwise, which makes
    // cross(b - a, c - a) point against the normal.
    void triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 normal) {
        // Callers may pass a normal of any length, but not zero: normalising that gives no usable
        // direction.
        const glm::vec3 n = glm::normalize(normal);
        // Callers need not care about corner order: the normal decides, and swapping two corners
        // reverses the winding.
        if (glm::dot(glm::cross(b - a, c - a), n) > 0.0f) std::swap(b, c);
        const auto first = static_cast<uint16_t>(mesh_.vertices.size());
        mesh_.vertices.insert(mesh_.vertices.end(), {{a, n}, {b, n}, {c, n}});
        mesh_.indices.insert(mesh_.indices.end(),
                             {first, static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 2)});
    }
    // A planar convex quad given in order around its edge.
    void quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
        const glm::vec3 n = glm::normalize(normal);
        // Swapping b and d walks the same edge the other way round (a, d, c, b). Swapping b and c,
        // as for a triangle, would cross the outline over itself.
        if (glm::dot(glm::cross(b - a, c - a), n) > 0.0f) std::swap(b, d);
        const auto first = static_cast<uint16_t>(mesh_.vertices.size());
        mesh_.vertices.insert(mesh_.vertices.end(), {{a, n}, {b, n}, {c, n}, {d, n}});
        // Both triangles share the diagonal from a to c, which stays inside the face because the
        // quad is convex.
        for (int corner : {0, 1, 2, 0, 2, 3}) mesh_.indices.push_back(static_cast<uint16_t>(first + corner));
    }
    // The face normal of a triangle, pointing away from the given inner point.
    static glm::vec3 outward(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 inside) {
        glm::vec3 n = glm::cross(b - a, c - a);
        // The vector from the inner point to a corner leaves the solid through this face, so a
        // normal that disagrees with it is turned round. This needs a point strictly inside; one
        // in the face's own plane gives zero and decides nothing. The result is not normalised;
        // triangle and quad do that.
        if (glm::dot(n, a - inside) < 0.0f) n = -n;
        return n;
    }
    // Moves the mesh out, so the builder is finished after this call.
    PrimitiveMesh take() { return std::move(mesh_); }

private:
    PrimitiveMesh mesh_;
};

glm::vec3 ringPoint(int segment, int segments, float y, float radius) {
    // Segment numbers may run up to segments itself, which lands on segment 0 again but for
    // rounding and so closes the ring. With 16 segments, segment 4 is a quarter turn: x about 0, z
    // equal to radius.
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / static_cast<float>(segments);
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

void box(MeshBuilder& mesh) {
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 normal(0.0f);
            normal[axis] = side;
            // The other two axes span the face. For axis 0 and side +1 they are y and z, and the
            // corners start (0.5, -0.5, -0.5), (0.5, 0.5, -0.5). Their cross product points along
            // +x, with the normal, so quad reverses them; for side -1 it leaves them as they are.
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            glm::vec3 corners[4];
            const float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (int i = 0; i < 4; ++i) {
                corners[i][axis] = 0.5f * side;
                corners[i][u] = 0.5f * signs[i][0];
                corners[i][v] = 0.5f * signs[i][1];
            }
            mesh.quad(corners[0], corners[1], corners[2], corners[3], normal);
        }
}

void quad(MeshBuilder& mesh) {
    mesh.quad({-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0, 0, -1});
}

void cylinder(MeshBuilder& mesh, int segments) {
    for (int s = 0; s < segments; ++s) {
        const glm::vec3 b0 = ringPoint(s, segments, -0.5f, 0.5f), b1 = ringPoint(s + 1, segments, -0.5f, 0.5f);
        const glm::vec3 t0 = ringPoint(s, segments, 0.5f, 0.5f), t1 = ringPoint(s + 1, segments, 0.5f, 0.5f);
        // The middle of the bottom edge points straight out from the axis through the facet, so
        // with its height dropped it serves as the facet's normal.
        const glm::vec3 side = (b0 + b1) * 0.5f;
        mesh.quad(b0, b1, t1, t0, {side.x, 0.0f, side.z});
        mesh.triangle({0, 0.5f, 0}, t0, t1, {0, 1, 0});
        mesh.triangle({0, -0.5f, 0}, b1, b0, {0, -1, 0});
    }
}

void cone(MeshBuilder& mesh, int segments) {
    const glm::vec3 tip{0.0f, 0.5f, 0.0f}, centre{0.0f, -0.5f, 0.0f};
    for (int s = 0; s < segments; ++s) {
        const glm::vec3 b0 = ringPoint(s, segments, -0.5f, 0.5f), b1 = ringPoint(s + 1, segments, -0.5f, 0.5f);
        // The origin lies inside the cone, halfway up its axis, so it can tell which way the
        // sloping facet faces.
        mesh.triangle(b0, b1, tip, MeshBuilder::outward(b0, b1, tip, glm::vec3(0.0f)));
        mesh.triangle(centre, b1, b0, {0, -1, 0});
    }
}

void sphere(MeshBuilder& mesh, int segments, int rings) {
    auto point = [&](int segment, int ring) {
        // Ring 0 is the pole at y = 0.5 and ring number rings the one at y = -0.5.
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
        const float y = 0.5f * std::cos(polar), radius = 0.5f * std::sin(polar);
        return ringPoint(segment, segments, y, radius);
    };
    for (int ring = 0; ring < rings; ++ring)
        for (int s = 0; s < segments; ++s) {
            // One cell of the grid in order around its edge: a and b on the upper ring, c and d on
            // the lower.
            const glm::vec3 a = point(s, ring), b = point(s + 1, ring), c = point(s + 1, ring + 1),
                            d = point(s, ring + 1);
            // At the first ring a and b are the same pole point, and at the last c and d meet at
            // the other pole but for rounding. A quad there would hold a triangle of no area, so
            // these cells become single triangles of three distinct corners.
            const glm::vec3 origin(0.0f);
            if (ring == 0)
                mesh.triangle(a, c, d, MeshBuilder::outward(a, c, d, origin));
            else if (ring == rings - 1)
                mesh.triangle(a, b, c, MeshBuilder::outward(a, b, c, origin));
            else
                mesh.quad(a, b, c, d, MeshBuilder::outward(a, b, c, origin));
        }
}

void wedge(MeshBuilder& mesh) {
    // Full height at -z, sloping down to nothing at +z.
    const glm::vec3 bl{-0.5f, -0.5f, -0.5f}, br{0.5f, -0.5f, -0.5f}, fl{-0.5f, -0.5f, 0.5f}, fr{0.5f, -0.5f, 0.5f};
    const glm::vec3 tl{-0.5f, 0.5f, -0.5f}, tr{0.5f, 0.5f, -0.5f};
    mesh.quad(bl, br, fr, fl, {0, -1, 0});
    mesh.quad(bl, br, tr, tl, {0, 0, -1});
    // The slope runs along (0, -1, 1) from the top edge to the front one, and (0, 1, 1) is
    // perpendicular to that.
    mesh.quad(tl, tr, fr, fl, {0, 1, 1});
    mesh.triangle(bl, tl, fl, {-1, 0, 0});
    mesh.triangle(br, tr, fr, {1, 0, 0});
}

}  // namespace

PrimitiveMesh PrimitiveMesh::build(ShapeKind kind, Detail detail) {
    // Box, quad and wedge have no facets to choose, so both details give them the same mesh.
    const Tessellation& t = detail == Detail::Fine ? kFine : kCoarse;
    MeshBuilder mesh;
    switch (kind) {
        case ShapeKind::Box:
            box(mesh);
            break;
        case ShapeKind::Cylinder:
            cylinder(mesh, t.round);
            break;
        case ShapeKind::Sphere:
            sphere(mesh, t.sphereSegments, t.sphereRings);
            break;
        case ShapeKind::Quad:
            quad(mesh);
            break;
        case ShapeKind::Cone:
            cone(mesh, t.round);
            break;
        case ShapeKind::Wedge:
            wedge(mesh);
            break;
    }
    return mesh.take();
}

}  // namespace bl
