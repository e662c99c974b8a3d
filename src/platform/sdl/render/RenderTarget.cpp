/*
 * Creates and resizes an offscreen framebuffer together with its attachments. create settles the
 * sample count and goes through resize, which frees the old GL objects and allocates new ones, so
 * texture and framebuffer names may change with the size and should be asked for again. The object
 * owns these names and frees them in its destructor.
 */
#include "platform/sdl/render/RenderTarget.h"

#include <algorithm>

namespace bl {

std::unique_ptr<RenderTarget> RenderTarget::create(glm::ivec2 size, int samples, bool withDepth, std::string& error) {
    if (samples > 0) {
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        samples = std::min(samples, static_cast<int>(most));
    }
    std::unique_ptr<RenderTarget> target(new RenderTarget(std::max(samples, 0), withDepth));
    if (!target->resize(size, error)) return nullptr;
    return target;
}

RenderTarget::~RenderTarget() { release(); }

bool RenderTarget::resize(glm::ivec2 size, std::string& error) {
    // An empty size, as from a minimised window, becomes 1 x 1.
    size = glm::max(size, glm::ivec2(1));
    // An unchanged size keeps the storage and its picture. The framebuffer check makes a call
    // after a failed allocation try again, though size_ already matches.
    if (size == size_ && framebuffer_) return true;
    release();
    size_ = size;
    return allocate(error);
}

bool RenderTarget::allocate(std::string& error) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (samples_ > 0) {
        glGenRenderbuffers(1, &colorBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, size_.x, size_.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    } else {
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    }
    if (withDepth_) {
        glGenRenderbuffers(1, &depthBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
        // With 0 samples this gives ordinary storage, so one call serves both kinds. The count has
        // to match the colour attachment's or the framebuffer is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, size_.x, size_.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Leaves framebuffer 0 bound, also on success, so callers must bind their own target after a
    // resize.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status == GL_FRAMEBUFFER_COMPLETE) return true;
    error = "The offscreen framebuffer is incomplete (status " + std::to_string(status) + ")";
    release();
    return false;
}

void RenderTarget::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
    if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
    if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
    // Zeroed names let release run twice without harm and tell resize that nothing is allocated.
    framebuffer_ = texture_ = colorBuffer_ = depthBuffer_ = 0;
}

}  // namespace bl
