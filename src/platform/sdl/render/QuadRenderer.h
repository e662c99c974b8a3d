// Draws screen-space quads (interface pictures, glyphs, particles) with one shader that shapes each quad by its
// pattern; glyphs read the atlas texture, whose changed rows are uploaded with the vertices.
#pragma once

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

    std::unique_ptr<ShaderProgram> program_;
    GLint targetSize_ = -1;
    GLuint vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, atlasTexture_ = 0;
    int indexedQuads_ = 0;
    size_t vertexCapacity_ = 0;
    int atlasSize_ = 0;
};

}  // namespace bl
