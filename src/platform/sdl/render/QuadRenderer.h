// Draws screen-space quads (interface pictures, glyphs, particles) with shaders that shape each quad by its pattern,
// one program per family of patterns; glyphs read the atlas texture, whose changed rows are uploaded with the vertices.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/sdl/render/Gl.h"
#include "platform/sdl/render/ScreenQuad.h"
#include "platform/sdl/render/ShaderProgram.h"

namespace bl {

class GlyphAtlas;

class QuadRenderer {
public:
    static std::unique_ptr<QuadRenderer> create(std::string& error);
    ~QuadRenderer();
    QuadRenderer(const QuadRenderer&) = delete;
    QuadRenderer& operator=(const QuadRenderer&) = delete;

    // Sends this frame's quads and the atlas rows written since the last upload.
    void upload(const std::vector<ScreenVertex>& vertices, GlyphAtlas& atlas);
    // Blends quads [first, first + count) of the upload over a target of targetSize pixels; depth-tested quads
    // (particles) are hidden behind nearer shapes but write no depth.
    void draw(int first, int count, glm::vec2 targetSize, bool depthTested);

private:
    QuadRenderer() = default;
    bool setUp(std::string& error);
    void growIndices(int quads);
    void syncAtlas(GlyphAtlas& atlas);

    static constexpr int kFamilies = 4;
    struct Family {
        std::unique_ptr<ShaderProgram> program;
        GLint targetSize = -1;
    };
    Family families_[kFamilies];
    std::vector<uint8_t> quadFamilies_;  // of each uploaded quad
    GLuint vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, atlasTexture_ = 0;
    int indexedQuads_ = 0;
    size_t vertexCapacity_ = 0;
    int atlasSize_ = 0;
};

}  // namespace bl
