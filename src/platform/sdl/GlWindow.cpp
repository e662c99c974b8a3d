/*
 * Opens an SDL window with an OpenGL context, trying each context kind in turn until one is
 * created with a high enough version. Every attempt builds a fresh GlWindow, whose destructor
 * cleans up when the attempt is abandoned. The reasons for failed attempts are gathered and reach
 * the caller only if no kind works.
 */
#include "platform/sdl/GlWindow.h"

#include <SDL.h>

#include "platform/sdl/render/Gl.h"

namespace bl {
namespace {

struct ContextKind {
    const char* name;
    int profile;
    int major, minor;
    int leastEpoxyVersion;
};

// The order is the order of preference: desktop OpenGL is tried only after OpenGL ES has failed.
constexpr ContextKind kKinds[] = {{"OpenGL ES 3.0", SDL_GL_CONTEXT_PROFILE_ES, 3, 0, 30},
                                  {"desktop OpenGL 3.3 core", SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, 33}};

std::string glString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "?";
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::open(const GlWindowSettings& settings, std::string& error) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    // A hidden window ignores the fullscreen setting and is not resizable.
    if (settings.hidden)
        flags |= SDL_WINDOW_HIDDEN;
    else
        flags |= SDL_WINDOW_RESIZABLE | (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    std::string tried;
    for (const ContextKind& kind : kKinds) {
        // SDL keeps these attributes globally and reads them when the window and context are
        // created, so they are cleared and set again before each attempt.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kind.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kind.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind.minor);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
        std::unique_ptr<GlWindow> window(new GlWindow());
        window->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           settings.size.x, settings.size.y, flags);
        if (window->window_) window->context_ = SDL_GL_CreateContext(window->window_);
        // Catches a failed window as well, since no context is requested without one. The SDL
        // error is read before continue destroys the window.
        if (!window->context_) {
            tried += std::string(tried.empty() ? "" : "; ") + "no " + kind.name + " context (" + SDL_GetError() + ")";
            continue;
        }
        // epoxy reports a version as major times 10 plus minor, so 3.3 is 33. It needs a current
        // context, which SDL_GL_CreateContext has just provided.
        if (epoxy_gl_version() < kind.leastEpoxyVersion) {
            tried += std::string(tried.empty() ? "" : "; ") + kind.name + " asked, version " +
                     std::to_string(epoxy_gl_version()) + " given";
            continue;
        }
        window->es_ = !epoxy_is_desktop_gl();
        const std::string renderer = glString(GL_RENDERER);
        window->description_ = glString(GL_VERSION) + " on " + renderer;
        // These are the names of Mesa's software rasterizers, looked for anywhere in the renderer
        // string.
        window->software_ = renderer.find("llvmpipe") != std::string::npos ||
                            renderer.find("softpipe") != std::string::npos ||
                            renderer.find("swrast") != std::string::npos;
        // With interval 0 a swap does not wait for the display's refresh, so present does not pace
        // the frames.
        SDL_GL_SetSwapInterval(0);
        return window;
    }
    error = "No OpenGL to draw with: " + tried;
    return nullptr;
}

GlWindow::~GlWindow() {
    // The context goes first, while the window it was made for still exists.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

glm::ivec2 GlWindow::pixelSize() const {
    int w = 0, h = 0;
    // The drawable can be larger than the window on high-DPI screens: a window of 800 by 600
    // points may have 1600 by 1200 pixels.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 GlWindow::pointSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void GlWindow::makeCurrent() const { SDL_GL_MakeCurrent(window_, context_); }
void GlWindow::present() const { SDL_GL_SwapWindow(window_); }

}  // namespace bl
