// The renderer without a visible window, for play scripts with --render, the room tour, tests and
// benchmarks: draws an engine's frame into an offscreen picture at the engine's screen size and reads it
// back or saves it as PNG. Works under SDL_VIDEODRIVER=offscreen (EGL, no X server) and is chosen
// automatically when no display is set; creation fails with a clear message when no GL can be had.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/sdl/render/PixelImage.h"
#include "platform/sdl/render/Renderer.h"

namespace bl {

class Engine;
class GlWindow;
class RenderTarget;
class SdlVideo;

class OffscreenRenderer {
public:
    // size: the first picture size (each render follows the engine's screen size); settings: the window's, when a
    // test needs them.
    static std::unique_ptr<OffscreenRenderer> create(glm::ivec2 size, std::string& error,
                                                     const RendererSettings& settings = {});
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Draws what the engine's main camera sees now; with skipUnchanged, not when the picture would be the same as
    // the last one. Returns whether it drew.
    bool render(Engine& engine, bool skipUnchanged = false);
    // Stage by stage timing of each render (see Renderer::timeStages); nullptr stops it.
    void timeStages(RenderStageTimes* into);
    // See Renderer::forgetKeptPictures, lastRoomPlan and lastInterfaceFromLayer.
    void forgetKeptPictures() { renderer_->forgetKeptPictures(); }
    RoomLayer::Plan::Kind lastRoomPlan() const { return renderer_->lastRoomPlan(); }
    bool lastInterfaceFromLayer() const { return renderer_->lastInterfaceFromLayer(); }
    // Blocks until the picture is finished (for timing).
    void finish();
    PixelImage readPixels() const;
    bool savePng(const std::string& path, std::string& error) const;
    // render, then savePng; a failure is logged. What "screenshot FILE" and the tour call.
    bool capture(Engine& engine, const std::string& path);

    glm::ivec2 size() const;
    // The GL version and renderer in use.
    std::string description() const;

private:
    OffscreenRenderer();

    std::unique_ptr<SdlVideo> video_;
    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<RenderTarget> output_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace bl
