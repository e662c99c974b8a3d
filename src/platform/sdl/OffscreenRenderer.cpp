/*
 * Draws engine frames into a render target behind a hidden window and reads them back or saves
 * them as PNG. create builds video, window, target and renderer in that order, and the destructor
 * takes them down in reverse. Drawing and reading first make this window's context current, so
 * another context may have been in use between calls.
 */
#include "platform/sdl/OffscreenRenderer.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "platform/sdl/GlWindow.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/sdl/render/Gl.h"
#include "platform/sdl/render/RenderTarget.h"
#include "platform/sdl/render/Renderer.h"

namespace bl {

OffscreenRenderer::OffscreenRenderer() = default;

OffscreenRenderer::~OffscreenRenderer() {
    // The renderer and target are released while their context is current; the window and then SDL
    // video follow as members, last declared first. The window is null when create failed early.
    if (window_) window_->makeCurrent();
    renderer_.reset();
    output_.reset();
}

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(glm::ivec2 size, std::string& error,
                                                             const RendererSettings& settings) {
    std::unique_ptr<OffscreenRenderer> offscreen(new OffscreenRenderer());
    std::string problem;
    // Each stage runs only if the one before it succeeded, so problem keeps the reason of the
    // stage that failed.
    offscreen->video_ = SdlVideo::start(true, problem);
    if (offscreen->video_) offscreen->window_ = GlWindow::open({"Brasslock", size, false, true}, problem);
    if (offscreen->window_) offscreen->output_ = RenderTarget::create(size, 0, true, problem);
    if (offscreen->output_) offscreen->renderer_ = Renderer::create(settings, problem);
    if (offscreen->renderer_) return offscreen;
    error = "Cannot render offscreen: " + problem;
    // Catches both ways to the offscreen driver: picked because no display is set, or named by the
    // user.
    if (SdlVideo::noDisplayConfigured() || (offscreen->video_ && offscreen->video_->driverName() == "offscreen"))
        error += " (the offscreen driver needs Mesa's EGL: libegl-mesa0 and libgl1-mesa-dri)";
    return nullptr;
}

bool OffscreenRenderer::render(Engine& engine, bool skipUnchanged) {
    window_->makeCurrent();
    std::string problem;
    const glm::ivec2 before = output_->size();
    if (!output_->resize(engine.platform().screenSize(), problem)) {
        Log::error("Cannot render offscreen: " + problem);
        return false;
    }
    // A resized target no longer holds the last picture, so skipUnchanged must not keep it.
    if (output_->size() != before) renderer_->invalidate();
    return renderer_->render(engine, output_->framebuffer(), output_->size(), skipUnchanged);
}

// The renderer goes on writing to this address on later renders, so pass nullptr before the object
// goes away.
void OffscreenRenderer::timeStages(RenderStageTimes* into) { renderer_->timeStages(into); }

void OffscreenRenderer::finish() {
    window_->makeCurrent();
    glFinish();
}

PixelImage OffscreenRenderer::readPixels() const {
    window_->makeCurrent();
    return Renderer::readPixels(output_->framebuffer(), output_->size());
}

bool OffscreenRenderer::savePng(const std::string& path, std::string& error) const {
    return readPixels().savePng(path, error);
}

bool OffscreenRenderer::capture(Engine& engine, const std::string& path) {
    render(engine);
    std::string problem;
    if (savePng(path, problem)) return true;
    Log::error("Screenshot not saved: " + problem);
    return false;
}

glm::ivec2 OffscreenRenderer::size() const { return output_->size(); }
std::string OffscreenRenderer::description() const { return window_->description(); }

}  // namespace bl
