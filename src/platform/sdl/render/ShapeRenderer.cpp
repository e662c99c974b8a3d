/*
 * Draws a list of shapes with instancing from a fixed set of meshes that setUp uploads once, one
 * for each kind and detail level. Each draw call sorts the shapes into order_, writes their
 * instance data to one shared buffer in that same order, and cuts the order into runs that a
 * single GL call can draw. A position in order_ is therefore also a position in the instance
 * buffer, and the sorting must come before the other two steps. The vectors are members, so their
 * memory is reused from one draw to the next.
 */
#include "platform/sdl/render/ShapeRenderer.h"

#include <algorithm>
#include <cstddef>

#include "platform/sdl/render/PrimitiveMesh.h"

namespace bl {
namespace {

// Locations 0 and 1 come from the mesh; 2 to 9 advance once per instance and must agree with the
// pointers set in drawRun. The colour is passed flat, so a triangle takes it from a single vertex
// without blending between corners.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aWorld0;
layout(location = 3) in vec4 aWorld1;
layout(location = 4) in vec4 aWorld2;
layout(location = 5) in vec4 aWorld3;
layout(location = 6) in vec3 aNormal0;
layout(location = 7) in vec3 aNormal1;
layout(location = 8) in vec3 aNormal2;
layout(location = 9) in vec4 aColor;  // alpha above 1: unlit (the flag rides in the colour)
uniform mat4 uViewProjection;
flat out vec4 vColor;

// In camera space: the key light comes from the upper left, in front of the scene.
const vec3 kKeyDirection = vec3(-0.447, 0.744, -0.496);
const vec3 kKeyColor = vec3(0.50, 0.485, 0.46);
const vec3 kSky = vec3(0.60, 0.61, 0.64);
const vec3 kGround = vec3(0.40, 0.39, 0.38);

void main() {
    gl_Position = uViewProjection * (mat4(aWorld0, aWorld1, aWorld2, aWorld3) * vec4(aPosition, 1.0));
    if (aColor.a > 1.5) {
        vColor = vec4(aColor.rgb, aColor.a - 2.0);
        return;
    }
    // The instance's normal matrix takes the normal straight to camera space; shading uses the side that faces the
    // camera, so a quad seen from behind is lit like its front.
    vec3 n = mat3(aNormal0, aNormal1, aNormal2) * aNormal;
    n *= 1.0 / max(length(n), 1e-20);
    if (n.z > 0.0) n = -n;
    vec3 light = mix(kGround, kSky, 0.5 + 0.5 * n.y) + kKeyColor * max(dot(n, kKeyDirection), 0.0);
    vColor = vec4(min(aColor.rgb * light, vec3(1.0)), aColor.a);
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
flat in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// 16 + 9 + 4 floats, which makes a stride of 116 bytes. The order written in upload and the
// offsets 16 and 25 in drawRun depend on this layout and must change with it.
constexpr int kFloatsPerInstance = 29;  // world matrix, normal matrix, colour
constexpr GLsizei kInstanceStride = kFloatsPerInstance * sizeof(float);

bool isSeeThrough(const ShapeDraw& shape) { return shape.color.a < 0.999f; }

// World normals to camera space for any scale: the cofactor matrix (the inverse transpose up to a positive or negative
// factor; the shader normalises and turns normals to face the camera).
glm::mat3 normalMatrix(const glm::mat3& viewRotation, const glm::mat3& world) {
    // For a scale of (2, 1, 1) the cross products give the diagonal (1, 2, 2), which is the
    // inverse transpose (0.5, 1, 1) times the determinant 2. Nothing is divided, so a shape
    // flattened to zero thickness along one axis still gets a usable normal across its flat side.
    return viewRotation *
           glm::mat3(glm::cross(world[1], world[2]), glm::cross(world[2], world[0]), glm::cross(world[0], world[1]));
}

}  // namespace

std::unique_ptr<ShapeRenderer> ShapeRenderer::create(std::string& error) {
    std::unique_ptr<ShapeRenderer> renderer(new ShapeRenderer());
    // On failure the half-built renderer is destroyed here; its GL names are still 0, which the GL
    // delete calls ignore.
    if (!renderer->setUp(error)) return nullptr;
    return renderer;
}

bool ShapeRenderer::setUp(std::string& error) {
    program_ = ShaderProgram::build("shape", kVertexShader, kFragmentShader, error);
    if (!program_) return false;
    viewProjection_ = program_->uniform("uViewProjection");
    glGenBuffers(1, &instanceBuffer_);
    for (int kind = 0; kind < kKinds; ++kind)
        for (int detail = 0; detail < kDetails; ++detail) {
            const PrimitiveMesh primitive =
                PrimitiveMesh::build(static_cast<ShapeKind>(kind), static_cast<PrimitiveMesh::Detail>(detail));
            // The array positions are the numeric values of the kind and the detail, the same
            // numbers sortForDrawing stores in order_. A new kind needs kKinds raised as well.
            Mesh& mesh = meshes_[kind][detail];
            mesh.indexCount = static_cast<GLsizei>(primitive.indices.size());
            mesh.closed = PrimitiveMesh::isClosed(static_cast<ShapeKind>(kind));
            glGenVertexArrays(1, &mesh.vertexArray);
            glGenBuffers(1, &mesh.vertexBuffer);
            glGenBuffers(1, &mesh.indexBuffer);
            glBindVertexArray(mesh.vertexArray);
            glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(primitive.vertices.size() * sizeof(MeshVertex)),
                         primitive.vertices.data(), GL_STATIC_DRAW);
            // The index buffer binding is recorded in the bound vertex array, so drawRun gets it
            // back by binding the vertex array alone.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(primitive.indices.size() * sizeof(uint16_t)),
                         primitive.indices.data(), GL_STATIC_DRAW);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                                  reinterpret_cast<void*>(offsetof(MeshVertex, position)));
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                                  reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
            // Only the enabling and the divisor are fixed here. The pointers of these attributes
            // depend on where a run starts, so drawRun sets them before each call.
            for (GLuint attribute = 2; attribute <= 9; ++attribute) {
                glEnableVertexAttribArray(attribute);
                glVertexAttribDivisor(attribute, 1);
            }
        }
    glBindVertexArray(0);
    return true;
}

ShapeRenderer::~ShapeRenderer() {
    for (auto& details : meshes_)
        for (Mesh& mesh : details) {
            glDeleteVertexArrays(1, &mesh.vertexArray);
            glDeleteBuffers(1, &mesh.vertexBuffer);
            glDeleteBuffers(1, &mesh.indexBuffer);
        }
    glDeleteBuffers(1, &instanceBuffer_);
}

void ShapeRenderer::draw(std::span<const ShapeDraw> shapes, const glm::mat4& view, const glm::mat4& projection,
                         float pixelsPerUnit) {
    if (shapes.empty()) return;
    sortForDrawing(shapes, view, pixelsPerUnit);
    upload(shapes, glm::mat3(view));
    groupIntoRuns();

    program_->use();
    const glm::mat4 viewProjection = projection * view;
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &viewProjection[0][0]);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    for (const Run& run : runs_) {
        // All members of a run share this flag, so its first entry speaks for the whole run.
        const bool seeThrough = order_[run.first].seeThrough;
        // See-through shapes are tested against the solid ones but write no depth, so they cannot
        // hide one another.
        glDepthMask(seeThrough ? GL_FALSE : GL_TRUE);
        if (seeThrough) {
            glEnable(GL_BLEND);
            // Alpha uses the factor GL_ONE so that coverage adds up in the target: 0.5 over 0.5
            // gives 0.5 + 0.5 * 0.5 = 0.75, where GL_SRC_ALPHA would give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glDisable(GL_BLEND);
        }
        drawRun(run);
    }
    glBindVertexArray(0);
    // A later depth clear would have no effect with the mask still off, as it is after a
    // see-through run. Depth testing stays on and blending stays as the last run left it.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

void ShapeRenderer::sortForDrawing(std::span<const ShapeDraw> shapes, const glm::mat4& view, float pixelsPerUnit) {
    order_.clear();
    for (int i = 0; i < static_cast<int>(shapes.size()); ++i) {
        const ShapeDraw& s = shapes[i];
        const glm::mat3 m(s.world);
        // The longest axis of the shape in pixels: axes of length 0.5, 0.2 and 0.1 at 40 pixels
        // per unit give 20. Only round kinds compare it with the threshold; the others always take
        // detail 0.
        const float across = std::max({glm::length(m[0]), glm::length(m[1]), glm::length(m[2])}) * pixelsPerUnit;
        const bool coarse = PrimitiveMesh::isRound(s.kind) && across < PrimitiveMesh::kFineFromPixels;
        order_.push_back({i, isSeeThrough(s), static_cast<int>(s.kind), coarse ? 1 : 0, glm::determinant(m) < 0.0f,
                          (view * s.world[3]).z});
    }
    // See-through shapes sort by depth alone because blending depends on it; grouping by kind
    // would break the far-to-near order. Solid ones put the run keys first and depth last. Equal
    // depths fall back to the list position, since std::sort does not keep equal elements in order
    // and the result could otherwise vary.
    std::sort(order_.begin(), order_.end(), [](const Order& a, const Order& b) {
        if (a.seeThrough != b.seeThrough) return !a.seeThrough;
        if (a.seeThrough) return a.depth != b.depth ? a.depth > b.depth : a.shape < b.shape;
        if (a.kind != b.kind) return a.kind < b.kind;
        if (a.detail != b.detail) return a.detail < b.detail;
        if (a.mirrored != b.mirrored) return !a.mirrored;
        return a.depth != b.depth ? a.depth < b.depth : a.shape < b.shape;
    });
}

void ShapeRenderer::groupIntoRuns() {
    runs_.clear();
    for (int i = 0; i < static_cast<int>(order_.size()); ++i) {
        const Order& o = order_[i];
        if (!runs_.empty()) {
            Run& last = runs_.back();
            // Run does not store see-through, so it is compared through the previous entry, which
            // exists because runs_ is not empty. Without this check the last solid shape and a
            // first see-through one of the same kind would share one blend state. See-through
            // kinds 0, 0, 1, 0 become three runs, as only neighbours are joined.
            if (last.kind == o.kind && last.detail == o.detail && last.mirrored == o.mirrored &&
                order_[i - 1].seeThrough == o.seeThrough) {
                ++last.count;
                continue;
            }
        }
        runs_.push_back({o.kind, o.detail, o.mirrored, i, 1});
    }
}

void ShapeRenderer::upload(std::span<const ShapeDraw> shapes, const glm::mat3& viewRotation) {
    instanceData_.resize(order_.size() * kFloatsPerInstance);
    float* out = instanceData_.data();
    for (const Order& o : order_) {
        const ShapeDraw& s = shapes[o.shape];
        const glm::mat3 normals = normalMatrix(viewRotation, glm::mat3(s.world));
        out = std::copy(&s.world[0][0], &s.world[0][0] + 16, out);
        out = std::copy(&normals[0][0], &normals[0][0] + 9, out);
        // Unlit shapes carry their flag as alpha + 2, which the shader takes off again.
        *out++ = s.color.r;
        *out++ = s.color.g;
        *out++ = s.color.b;
        *out++ = s.color.a + (s.unlit ? 2.0f : 0.0f);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const size_t bytes = instanceData_.size() * sizeof(float);
    // Capacity at least doubles when it grows and never shrinks: with room for 10 shapes (1160
    // bytes), an eleventh needs 1276 and the buffer becomes 2320.
    if (bytes > instanceCapacity_) instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
    // Passing no data gives the buffer fresh storage, so the driver need not wait for earlier
    // draws that still read the old content.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instanceData_.data());
}

void ShapeRenderer::drawRun(const Run& run) {
    const Mesh& mesh = meshes_[run.kind][run.detail];
    glBindVertexArray(mesh.vertexArray);
    // Attribute pointers capture the buffer bound at this moment, so this must come before them. A
    // run starting at instance 3 has base 348, its normals at 412 and its colour at 448.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // ES 3.0 has no base instance: the instance attributes point at the run's first instance instead.
    const size_t base = static_cast<size_t>(run.first) * kInstanceStride;
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                              reinterpret_cast<void*>(base + column * 4 * sizeof(float)));
    for (GLuint column = 0; column < 3; ++column)
        glVertexAttribPointer(6 + column, 3, GL_FLOAT, GL_FALSE, kInstanceStride,
                              reinterpret_cast<void*>(base + (16 + column * 3) * sizeof(float)));
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                          reinterpret_cast<void*>(base + 25 * sizeof(float)));
    // A negative determinant reverses the winding of the triangles, so mirrored shapes count
    // clockwise as the front; otherwise their near sides would be culled. Open meshes can show
    // their back and are drawn without culling.
    if (mesh.closed) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(run.mirrored ? GL_CW : GL_CCW);
    } else {
        glDisable(GL_CULL_FACE);
    }
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr, run.count);
}

}  // namespace bl
