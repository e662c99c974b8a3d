#include "platform/sdl/render/InterfaceLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "platform/sdl/render/FullScreenTriangle.h"

namespace bl {
namespace {

// On a software renderer each fill of the interface's box with its quads costs about what laying the finished picture
// over it costs, and the frame that draws the layer pays a fill more and a picture the size of the screen. The layer
// pays only where the quads fill their box three times over. (A menu's dimming sheet does not count: it is kept with
// the room's picture.)
constexpr double kWorthFromOverdraw = 3.0;

constexpr const char* kLayOver = R"(#version 300 es
precision mediump float;
uniform sampler2D uLayer;
out vec4 fragColor;
void main() { fragColor = texelFetch(uLayer, ivec2(gl_FragCoord.xy), 0); }
)";

}  // namespace

bool InterfaceLayer::setUp(std::string& error) {
    program_ = ShaderProgram::build("interface layer", kFullScreenTriangle, kLayOver, error);
    if (!program_) return false;
    program_->use();
    glUniform1i(program_->uniform("uLayer"), 0);
    glGenVertexArrays(1, &emptyVertexArray_);
    target_ = RenderTarget::create({1, 1}, 0, true, error);
    return target_ != nullptr;
}

InterfaceLayer::~InterfaceLayer() {
    if (emptyVertexArray_) glDeleteVertexArrays(1, &emptyVertexArray_);
}

double InterfaceLayer::overdraw(std::span<const ScreenVertex> quads, PixelRect& box, glm::ivec2 size) {
    const glm::vec2 screen(size);
    glm::vec2 low(screen), high(0.0f);
    double filled = 0.0;
    for (size_t q = 0; q + 4 <= quads.size(); q += 4) {
        glm::vec2 a(quads[q].position), b(a);
        for (size_t corner = 1; corner < 4; ++corner) {
            a = glm::min(a, glm::vec2(quads[q + corner].position));
            b = glm::max(b, glm::vec2(quads[q + corner].position));
        }
        a = glm::clamp(a, glm::vec2(0.0f), screen);
        b = glm::clamp(b, glm::vec2(0.0f), screen);
        if (b.x <= a.x || b.y <= a.y) continue;
        filled += static_cast<double>(b.x - a.x) * (b.y - a.y);
        low = glm::min(low, a);
        high = glm::max(high, b);
    }
    if (filled <= 0.0) {
        box = {};
        return 0.0;
    }
    const glm::ivec2 from(glm::floor(low)), to(glm::ceil(high));
    box = {from.x, from.y, to.x - from.x, to.y - from.y};
    return filled / (static_cast<double>(box.width) * box.height);
}

InterfaceLayer::Use InterfaceLayer::plan(uint64_t signature, std::span<const ScreenVertex> quads, bool hasShapes,
                                         glm::ivec2 size) {
    const std::optional<uint64_t> seen = lastSeen_;
    lastSeen_ = signature;
    if (held_ == signature) return Use::Reuse;
    PixelRect box;
    if (overdraw(quads, box, size) < kWorthFromOverdraw || seen != signature) return Use::Direct;
    // Shapes under interface rectangles may reach past the quads: then the layer is laid over the whole screen.
    box_ = hasShapes ? PixelRect{} : box;
    held_ = signature;
    return Use::Redraw;
}

bool InterfaceLayer::begin(glm::ivec2 size) {
    std::string problem;
    if (!target_ && !refused_ && !setUp(problem)) {
        refused_ = true;
        Log::warning("Menus are drawn without their kept layer: " + problem);
    }
    if (refused_ || !target_->resize(size, problem)) {
        forget();
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target_->framebuffer());
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return true;
}

void InterfaceLayer::composite(GLuint target, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    if (box_.width > 0) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(box_.x, box_.y, box_.width, box_.height);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_->use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target_->texture());
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace bl
