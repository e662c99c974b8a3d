// The camera's image effects as real passes over the finished picture: bloom (bright parts, blurred at quarter size,
// added back) and glitch (torn bands, vertical jumps, split colours), then the result into the output framebuffer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/DrawList.h"
#include "platform/sdl/render/Gl.h"
#include "platform/sdl/render/GlitchFrame.h"
#include "platform/sdl/render/GlowMask.h"
#include "platform/sdl/render/RenderTarget.h"
#include "platform/sdl/render/ShaderProgram.h"

namespace bl {

class PostEffects {
public:
    static std::unique_ptr<PostEffects> create(std::string& error);
    ~PostEffects();
    PostEffects(const PostEffects&) = delete;
    PostEffects& operator=(const PostEffects&) = delete;

    static bool wanted(const ImageEffects& effects, const GlitchFrame& glitch) {
        return (effects.bloom && effects.bloomIntensity > 0.0f) || glitch.active();
    }
    // The bloom alone, added onto the finished picture in target (size pixels) where it lies: the picture is read
    // at half size, and no full-size copy is made. For frames without a glitch.
    void addBloom(GLuint target, glm::ivec2 size, const ImageEffects& effects);
    // Reads the scene picture (a texture of size pixels) and writes the processed one into output.
    void apply(GLuint sceneTexture, glm::ivec2 size, const ImageEffects& effects, const GlitchFrame& glitch,
               GLuint output);

private:
    PostEffects() = default;
    bool setUp(std::string& error);
    // The glow of a picture of size pixels into bloomA_, read from sceneTexture at that size or at half of it.
    void bloom(GLuint sceneTexture, bool halfSize, glm::ivec2 size, const ImageEffects& effects);
    // One full-screen pass; with only, just inside those rectangles.
    void pass(const ShaderProgram& program, GLuint target, glm::ivec2 size, GLuint texture,
              const std::vector<PixelRect>* only = nullptr);
    void readBack(const RenderTarget& target);

    std::unique_ptr<ShaderProgram> bright_, brightFromHalf_, blur_, composite_, bloomComposite_;
    std::unique_ptr<RenderTarget> bloomA_, bloomB_, half_;
    std::unique_ptr<ShaderProgram> addBloom_;
    GLuint emptyVertexArray_ = 0;
    GLuint black_ = 0;  // stands in for the bloom when it is off
    // On a software renderer: where the glow is, so that only there is it blurred and added.
    bool software_ = false;
    bool glowLeft_ = true;  // false: nothing came through the threshold this frame
    GlowMask mask_;
    std::vector<PixelRect> spans_;
    std::vector<uint8_t> readback_;
};

}  // namespace bl
