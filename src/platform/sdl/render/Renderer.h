// Draws one frame of an engine as its main camera sees it, into a framebuffer: the room's shapes (depth-tested, solid
// then see-through), its particles, then every interface canvas in draw order with the 3D objects placed under
// interface rectangles in front of their interface, then the camera's bloom and glitch. Needs a current GL context (ES
// 3.0 or desktop 3.3).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/DrawList.h"
#include "platform/sdl/render/Gl.h"
#include "platform/sdl/render/GlyphAtlas.h"
#include "platform/sdl/render/InterfaceBuilder.h"
#include "platform/sdl/render/InterfaceFrame.h"
#include "platform/sdl/render/PixelImage.h"

namespace bl {

class Engine;
class PostEffects;
class QuadRenderer;
class RenderTarget;
class ShapeRenderer;

struct RendererSettings {
    // The most samples per pixel for smooth edges (the platform's smoothEdgeSamples picks up to this each
    // frame); 0 always draws straight into the output.
    int multisampling = 0;
};

class Renderer {
public:
    static std::unique_ptr<Renderer> create(const RendererSettings& settings, std::string& error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws into framebuffer (0: the window's) of size pixels.
    void render(Engine& engine, GLuint framebuffer, glm::ivec2 size);
    // What framebuffer holds now.
    static PixelImage readPixels(GLuint framebuffer, glm::ivec2 size);

private:
    explicit Renderer(const RendererSettings& settings);
    bool setUp(std::string& error);
    void drawScene(const glm::vec2& size);
    // Draws interface runs [firstRun, endRun).
    void drawInterface(const glm::vec2& size, int firstInterfaceQuad, size_t firstRun, size_t endRun);
    void clip(const InterfaceRun& run);
    static void blit(GLuint from, GLuint to, glm::ivec2 size);
    // The multisampled target for this many samples (none for 0), made anew when the count changes.
    RenderTarget* multisampledTarget(int samples, glm::ivec2 size);

    RendererSettings settings_;
    std::unique_ptr<ShapeRenderer> shapes_;
    std::unique_ptr<QuadRenderer> quads_;
    std::unique_ptr<PostEffects> post_;
    std::unique_ptr<RenderTarget> multisampled_, scene_;
    int multisampledSamples_ = 0;
    GlyphAtlas atlas_;
    InterfaceBuilder interfaceBuilder_{atlas_};

    // Per-frame scratch, kept for its allocations.
    DrawList drawList_;
    InterfaceFrame interface_;
    std::vector<ShapeDraw> roomShapes_;
    // Room shapes nearer the camera than the interface (the object shown close up): drawn after it.
    std::vector<ShapeDraw> frontShapes_;
    std::vector<ScreenVertex> quadVertices_;
    float pixelsPerUnit_ = 1.0f;
};

}  // namespace bl
