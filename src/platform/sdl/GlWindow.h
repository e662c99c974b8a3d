// An SDL window with an OpenGL context: OpenGL ES 3.0 first, desktop OpenGL 3.3 core when ES is not
// to be had (the renderer's shaders serve both). Vsync is off: the frame pacer keeps the rate.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace bl {

struct GlWindowSettings {
    std::string title = "Brasslock";
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    bool hidden = false;  // offscreen rendering: a window only to hold the context
};

class GlWindow {
public:
    static std::unique_ptr<GlWindow> open(const GlWindowSettings& settings, std::string& error);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* handle() const { return window_; }
    // Drawable pixels, and window coordinates as mouse events give them (they differ on high-DPI screens).
    glm::ivec2 pixelSize() const;
    glm::ivec2 pointSize() const;
    void makeCurrent() const;
    void present() const;

    bool isEs() const { return es_; }
    // "OpenGL ES 3.2 Mesa 22.3.6 on llvmpipe (LLVM 15.0.6, 256 bits)"
    const std::string& description() const { return description_; }
    // Mesa's llvmpipe, softpipe or swrast: no GPU.
    bool isSoftware() const { return software_; }

private:
    GlWindow() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool es_ = true;
    bool software_ = false;
    std::string description_;
};

}  // namespace bl
