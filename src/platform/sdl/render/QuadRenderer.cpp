/*
 * Draws batches of screen quads in two steps: upload sends the vertices and atlas changes to GL
 * and notes each quad's shader family, then draw renders ranges of that batch. The family list
 * from the last upload drives draw, so upload has to come first. One vertex array ties together a
 * vertex buffer rewritten by each upload that has vertices and an index buffer that is rewritten
 * only when it must grow. The four programs share the vertex shader and differ in the FAMILY
 * number compiled into the fragment shader.
 */
#include "platform/sdl/render/QuadRenderer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/sdl/render/GlyphAtlas.h"
#include "platform/sdl/render/IconShapes.h"

namespace bl {
namespace {

// Positions arrive in target pixels with y upwards: on a target 800 wide, x = 0, 400 and 800
// become -1, 0 and 1. Depth is already in clip space and w is 1, so it passes through unchanged.
// The pattern travels as a float and is rounded back to its number.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aShape;
layout(location = 5) in float aPattern;
uniform vec2 uTargetSize;
out vec2 vLocal;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vShape;
flat out int vPattern;
void main() {
    gl_Position = vec4(aPosition.xy / uTargetSize * 2.0 - 1.0, aPosition.z, 1.0);
    vLocal = aLocal;
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    vPattern = int(aPattern + 0.5);
}
)";

// Patterns: 0 box, 1 ellipse, 2 ring, 3 glyph, 4 gradient, 5 soft dot, 6 and up icons (see QuadPattern).
constexpr const char* kFragmentHeader = R"(#version 300 es
precision highp float;
uniform sampler2D uGlyphs;
in vec2 vLocal;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vShape;
flat in int vPattern;
out vec4 fragColor;
)";

// Each family of patterns has a program of its own: a shader that held every pattern's branch would work through all
// of them for every pixel on a software renderer.
constexpr const char* kFragmentMain = R"(
void main() {
    vec4 color = vColor;
    float coverage;
#if FAMILY == 1
    coverage = texture(uGlyphs, vUv).r;
#elif FAMILY == 2
    float side = max(min(vShape.x, vShape.y), 0.5);
    coverage = clamp(0.5 - iconDistance(vPattern, vLocal / side) * side, 0.0, 1.0);
#elif FAMILY == 3
    if (vPattern == 1) {
        vec2 h = max(vShape.xy, vec2(0.5));
        coverage = clamp(0.5 - (length(vLocal / h) - 1.0) * min(h.x, h.y), 0.0, 1.0);
    } else {
        coverage = 1.0 - smoothstep(0.15, 1.0, length(vLocal / max(vShape.xy, vec2(0.5))));
    }
#else
    float d = roundedBox(vLocal, vShape.xy, vShape.z);
    if (vPattern == 2) d = abs(d + vShape.w * 0.5) - vShape.w * 0.5;
    coverage = clamp(0.5 - d, 0.0, 1.0);
    if (vPattern == 4) color.rgb *= mix(0.8, 1.06, 0.5 + 0.5 * vLocal.y / max(vShape.y, 1.0));
#endif
    fragColor = vec4(color.rgb, color.a * coverage);
}
)";

// The program family of a pattern, as FAMILY in the shader: boxes, rings and gradients; glyphs; icons; ellipses and
// soft dots.
int familyOf(float pattern) {
    // Adding 0.5 before the cut rounds to the nearest number. Whatever is not listed counts as an
    // icon, so a new pattern of another kind needs a case here as well as its branch in the
    // shader.
    switch (static_cast<QuadPattern>(static_cast<int>(pattern + 0.5f))) {
        case QuadPattern::Glyph:
            return 1;
        case QuadPattern::Ellipse:
        case QuadPattern::SoftDot:
            return 3;
        case QuadPattern::Box:
        case QuadPattern::Ring:
        case QuadPattern::Gradient:
            return 0;
        default:
            return 2;
    }
}

void attribute(GLuint index, GLint size, size_t offset) {
    // The pointer is tied to the buffer bound to GL_ARRAY_BUFFER at this moment and recorded in
    // the bound vertex array, so both must be bound before the call.
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(ScreenVertex), reinterpret_cast<void*>(offset));
}

}  // namespace

std::unique_ptr<QuadRenderer> QuadRenderer::create(std::string& error) {
    std::unique_ptr<QuadRenderer> renderer(new QuadRenderer());
    // On failure the half-built renderer is destroyed here; GL ignores deleting the name 0, so
    // objects not yet made do no harm.
    if (!renderer->setUp(error)) return nullptr;
    return renderer;
}

bool QuadRenderer::setUp(std::string& error) {
    static constexpr const char* kFamilyNames[kFamilies] = {"interface boxes", "interface glyphs", "interface icons",
                                                            "interface dots"};
    // The loop index is the FAMILY number, the place in families_ and the value familyOf returns;
    // all three have to agree.
    for (int family = 0; family < kFamilies; ++family) {
        // The header must come first because it starts with the #version line, and the icon shapes
        // must precede the main part, which calls their functions.
        const std::string fragmentShader = std::string(kFragmentHeader) + "#define FAMILY " + std::to_string(family) +
                                           "\n" + kIconShapesGlsl + kFragmentMain;
        Family& f = families_[family];
        f.program = ShaderProgram::build(kFamilyNames[family], kVertexShader, fragmentShader, error);
        if (!f.program) return false;
        f.targetSize = f.program->uniform("uTargetSize");
        // glUniform1i sets the program in use, so this has to come first. The sampler stays on
        // unit 0, where syncAtlas and draw bind the atlas.
        f.program->use();
        glUniform1i(f.program->uniform("uGlyphs"), 0);
    }

    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The index buffer binding is part of the vertex array's state, so binding it here lets draw
    // find it by binding the vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    attribute(0, 3, offsetof(ScreenVertex, position));
    attribute(1, 2, offsetof(ScreenVertex, local));
    attribute(2, 2, offsetof(ScreenVertex, uv));
    attribute(3, 4, offsetof(ScreenVertex, color));
    attribute(4, 4, offsetof(ScreenVertex, shape));
    attribute(5, 1, offsetof(ScreenVertex, pattern));
    glBindVertexArray(0);

    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    // The texture has no mipmaps, and GL's default minifying filter would leave it incomplete. Its
    // storage comes with the first syncAtlas.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

QuadRenderer::~QuadRenderer() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteTextures(1, &atlasTexture_);
}

void QuadRenderer::growIndices(int quads) {
    if (quads <= indexedQuads_) return;
    // At least doubles, starting from 1024, so a slowly growing interface does not rebuild the
    // indices each frame: 10 quads make room for 1024, and 1500 after that for 2048.
    indexedQuads_ = std::max(quads, std::max(1024, indexedQuads_ * 2));
    std::vector<uint32_t> indices;
    indices.reserve(static_cast<size_t>(indexedQuads_) * 6);
    // Quad 2 gets 8, 9, 10, 8, 10, 11. The pattern depends only on the quad's place, so the buffer
    // suits whatever vertices are uploaded.
    for (uint32_t q = 0; q < static_cast<uint32_t>(indexedQuads_); ++q)
        for (uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + corner);
    // Bound so that the element buffer target means indexBuffer_; without a bound vertex array the
    // data would go to another binding.
    glBindVertexArray(vertexArray_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
}

void QuadRenderer::syncAtlas(GlyphAtlas& atlas) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    // Rows are tightly packed single bytes, while GL by default expects each to start at a
    // multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (atlasSize_ != atlas.size()) {
        atlasSize_ = atlas.size();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlasSize_, atlasSize_, 0, GL_RED, GL_UNSIGNED_BYTE, atlas.pixels());
        int begin = 0, end = 0;
        // The whole atlas has just been sent, so the pending rows are taken and dropped; otherwise
        // the next sync would send them again.
        atlas.takeChangedRows(begin, end);
        return;
    }
    int begin = 0, end = 0;
    // The end row is exclusive: 10 to 14 sends four full-width rows, starting 10 x atlasSize_
    // bytes into the pixels.
    if (atlas.takeChangedRows(begin, end))
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, begin, atlasSize_, end - begin, GL_RED, GL_UNSIGNED_BYTE,
                        atlas.pixels() + static_cast<size_t>(begin) * atlasSize_);
}

void QuadRenderer::upload(const std::vector<ScreenVertex>& vertices, GlyphAtlas& atlas) {
    syncAtlas(atlas);
    // Cleared before the early return below, so after an empty upload draw finds no quads. A
    // quad's family comes from its first vertex, and a remainder of fewer than four vertices is
    // left out.
    quadFamilies_.clear();
    for (size_t v = 0; v + 4 <= vertices.size(); v += 4)
        quadFamilies_.push_back(static_cast<uint8_t>(familyOf(vertices[v].pattern)));
    if (vertices.empty()) return;
    growIndices(static_cast<int>(vertices.size() / 4));
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const size_t bytes = vertices.size() * sizeof(ScreenVertex);
    if (bytes > vertexCapacity_) {
        // New storage drops the old contents, which the full write below replaces. The buffer
        // keeps its name, so the attribute pointers in the vertex array stay valid.
        vertexCapacity_ = std::max(bytes, vertexCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
}

void QuadRenderer::draw(int first, int count, glm::vec2 targetSize, bool depthTested) {
    // Cuts the range to what was uploaded: with 10 quads, first 8 and count 5 leaves 2.
    count = std::min(count, static_cast<int>(quadFamilies_.size()) - first);
    if (count <= 0 || first < 0) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glDisable(GL_CULL_FACE);
    if (depthTested) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    // Quads are see-through at their edges, so they leave the depth buffer alone. The mask is put
    // back at the end because it also blocks depth clears.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha is added up as coverage: 0.5 over 0.5 gives 0.5 + 0.5 x 0.5 = 0.75. With the colour's
    // factors it would come out as 0.5, and a target that is itself laid over a picture later
    // would be too transparent.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray_);
    // In draw order, one draw for each stretch of quads of one family.
    for (int begin = first, end = first + count; begin < end;) {
        // Blending depends on order, so quads are not sorted by family: families 0, 0, 1, 0 take
        // three draws.
        const int family = quadFamilies_[begin];
        int stretch = begin + 1;
        while (stretch < end && quadFamilies_[stretch] == family) ++stretch;
        const Family& f = families_[family];
        f.program->use();
        glUniform2f(f.targetSize, targetSize.x, targetSize.y);
        // The last argument is a byte offset into the index buffer: quad 3 starts at 3 x 6 x 4 =
        // 72.
        glDrawElements(GL_TRIANGLES, (stretch - begin) * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<size_t>(begin) * 6 * sizeof(uint32_t)));
        begin = stretch;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace bl
