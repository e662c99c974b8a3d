// Draws one frame of an engine as its main camera sees it, into a framebuffer: the room's shapes (depth-tested, solid
// then see-through), its particles, then every interface canvas in draw order with the 3D objects placed under
// interface rectangles in front of their interface, then the camera's bloom and glitch. The backdrop and the room come
// from a kept picture of them that only what changed is drawn into (RoomLayer). Needs a current GL context (ES 3.0 or
// desktop 3.3).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/DrawList.h"
#include "platform/sdl/render/Gl.h"
#include "platform/sdl/render/GlyphAtlas.h"
#include "platform/sdl/render/InterfaceBuilder.h"
#include "platform/sdl/render/InterfaceFrame.h"
#include "platform/sdl/render/PixelImage.h"
#include "platform/sdl/render/RoomLayer.h"

namespace bl {

class Engine;
struct GlitchFrame;
class InterfaceLayer;
class PostEffects;
class QuadRenderer;
class RenderTarget;
class ShapeRenderer;
class StageClock;

struct RendererSettings {
    // The most samples per pixel for smooth edges (the platform's smoothEdgeSamples picks up to this each
    // frame); 0 always draws straight into the output.
    int multisampling = 0;
    // The image effects' programs are built only once the first picture is drawn, which then shows without them:
    // the window's first picture comes sooner (on a software renderer building them is most of its cost).
    bool effectsAfterFirstFrame = false;
};

// Where one frame's time went, in seconds: laying out the draw lists on the processor, then the GPU's work for the
// backdrop, the room, the interface (with the close-up in front of it) and the image effects.
struct RenderStageTimes {
    double prepare = 0.0, backdrop = 0.0, room = 0.0, interface = 0.0, post = 0.0;
    bool drawn = true;  // false: the frame was the same as the last and only prepared
    double total() const { return prepare + backdrop + room + interface + post; }
};

class Renderer {
public:
    static std::unique_ptr<Renderer> create(const RendererSettings& settings, std::string& error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws into framebuffer (0: the window's) of size pixels. With skipUnchanged, a frame drawn from exactly what
    // the last one was drawn from into the same framebuffer is left out; returns whether it drew.
    bool render(Engine& engine, GLuint framebuffer, glm::ivec2 size, bool skipUnchanged = false);
    // The next render draws whatever it is given (the framebuffer's picture was lost or is wanted again).
    void invalidate() { drawnSignature_.reset(); }
    // The next render draws everything afresh instead of from the pictures kept between frames (the room, the
    // backdrop, a resting interface).
    void forgetKeptPictures();
    // How the last render drew the room from its kept picture (for tests).
    RoomLayer::Plan::Kind lastRoomPlan() const { return lastRoomPlan_; }
    // Whether the last render laid the interface over from its kept layer (for tests).
    bool lastInterfaceFromLayer() const { return interfaceFromLayer_; }
    // While set, each render waits for the GPU after every stage and writes the stages' times there.
    void timeStages(RenderStageTimes* into) { stageTimes_ = into; }
    // What framebuffer holds now.
    static PixelImage readPixels(GLuint framebuffer, glm::ivec2 size);

private:
    explicit Renderer(const RendererSettings& settings);
    bool setUp(std::string& error);
    void drawScene(const glm::vec2& size);
    // Draws interface runs [firstRun, endRun).
    void drawInterface(const glm::vec2& size, int firstInterfaceQuad, size_t firstRun, size_t endRun);
    // Draws the interface in front of the room (all runs after the backdrop's) onto target, from the cached layer
    // where that pays.
    void drawInterfaceThroughLayer(GLuint target, glm::ivec2 size, int firstInterfaceQuad);
    void clip(const InterfaceRun& run);
    static void blit(GLuint from, GLuint to, glm::ivec2 size);
    // The same rectangle of from onto to.
    static void blit(GLuint from, GLuint to, const PixelRect& area);
    // The multisampled target for this many samples (none for 0), made anew when the count changes.
    RenderTarget* multisampledTarget(int samples, glm::ivec2 size);
    // Clears the target to the background colour with the backdrop canvas on it, inside bound_ if one is set: from
    // the kept picture of them when cacheable and the backdrop has not changed since it was drawn, else by drawing.
    void drawBackdrop(GLuint target, glm::ivec2 size, int firstInterfaceQuad, bool cacheable);
    void clearAndDrawBackdrop(GLuint target, glm::ivec2 size, int firstInterfaceQuad);
    uint64_t backdropSignatureOf(glm::ivec2 size, int firstInterfaceQuad) const;
    // Backdrop and room onto target from the kept room picture, after drawing into it what changed; false when there
    // is no picture to keep them in (the caller draws them straight).
    bool drawRoomThroughLayer(GLuint target, glm::ivec2 size, int firstInterfaceQuad, StageClock& clock);
    std::vector<RoomLayer::Part> roomParts(glm::ivec2 size) const;
    uint64_t roomSignatureOf(glm::ivec2 size, int firstInterfaceQuad) const;
    // Where possible, takes the interface under its last quad over the whole screen into the kept room picture:
    // sets underRuns_ (splitting the run that goes on over it) and foldEndQuad_.
    void foldUnderLastSheet(glm::ivec2 size, bool possible);
    // Has a software renderer build, before they are first wanted, the programs that patching the kept room needs
    // (built with the image effects: after the first frame in the window), and the copy into framebuffer when known.
    void warmUp(std::optional<GLuint> framebuffer);
    void warmUpPartialCopies();
    // Where this frame's picture differs from the last one the bloom was added onto: the room's patch while all
    // over it stayed the same, else nothing (anywhere).
    std::optional<PixelRect> changedSinceLastBloom(glm::ivec2 size, int firstInterfaceQuad);
    // Scissors to bound_ while one is set, else clips nothing.
    void keepInsideBound();
    // What this frame is drawn from (after the lists are built).
    uint64_t signatureOf(GLuint framebuffer, glm::ivec2 size, const GlitchFrame& glitch) const;

    RendererSettings settings_;
    std::unique_ptr<ShapeRenderer> shapes_;
    std::unique_ptr<QuadRenderer> quads_;
    std::unique_ptr<PostEffects> post_;
    std::unique_ptr<InterfaceLayer> interfaceLayer_;
    std::unique_ptr<RenderTarget> multisampled_, scene_;
    int multisampledSamples_ = 0;
    // The background colour with the backdrop canvas drawn on it, redrawn only when that changes.
    std::unique_ptr<RenderTarget> backdrop_;
    std::optional<uint64_t> backdropSignature_;
    RoomLayer roomLayer_;
    RoomLayer::Plan::Kind lastRoomPlan_ = RoomLayer::Plan::Kind::Whole;
    PixelRect lastRoomPatch_;
    std::optional<uint64_t> lastOverlay_;
    // This frame's interface runs before underRuns_ are drawn with the room, and its quads before foldEndQuad_.
    size_t underRuns_ = 0, foldEndQuad_ = 0;
    bool interfaceFromLayer_ = false;  // this frame's interface was laid over from its kept layer
    // While the kept room picture is patched: the only pixels drawn.
    std::optional<PixelRect> bound_;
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
    std::optional<uint64_t> drawnSignature_;
    bool drawnOnce_ = false, effectsRefused_ = false;
    RenderStageTimes* stageTimes_ = nullptr;
};

}  // namespace bl
