// An offscreen framebuffer: an RGBA colour texture (read by later passes) or, when multisampled, colour renderbuffers
// that are resolved by a blit; optionally with a depth buffer. Resized on demand.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/sdl/render/Gl.h"

namespace bl {

class RenderTarget {
public:
    // samples 0: a texture target; more: a multisampled one (clamped to what the driver allows).
    static std::unique_ptr<RenderTarget> create(glm::ivec2 size, int samples, bool withDepth, std::string& error);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    GLuint framebuffer() const { return framebuffer_; }
    GLuint texture() const { return texture_; }  // 0 for multisampled targets
    glm::ivec2 size() const { return size_; }
    int samples() const { return samples_; }
    // Gives the target new storage when the size changed; false (and a note in error) when GL refuses.
    bool resize(glm::ivec2 size, std::string& error);

private:
    RenderTarget(int samples, bool withDepth) : samples_(samples), withDepth_(withDepth) {}
    bool allocate(std::string& error);
    void release();

    int samples_;
    bool withDepth_;
    glm::ivec2 size_{0};
    GLuint framebuffer_ = 0, texture_ = 0, colorBuffer_ = 0, depthBuffer_ = 0;
};

}  // namespace bl
