// The camera's image effects as real passes over the finished picture: bloom (bright parts, blurred at quarter size,
// added back) and glitch (torn bands, vertical jumps, split colours), then the result into the output framebuffer.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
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
    // at half size, and no full-size copy is made. For frames without a glitch. changed: where the picture differs
    // from the one the last addBloom was given (the same size and effects, and no other pass since), or nothing for
    // a picture that may differ anywhere. On a software renderer the glow is then worked out again only where that
    // can change it.
    void addBloom(GLuint target, glm::ivec2 size, const ImageEffects& effects,
                  std::optional<PixelRect> changed = std::nullopt);
    // The next addBloom works out the whole glow (the picture it was made from is gone).
    void forgetGlow() { glowFor_.reset(); }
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
    // The glow again inside the glow texels that changed pixels of the picture can reach, from the half-size picture
    // made anew there only.
    void patchGlow(GLuint target, glm::ivec2 size, const PixelRect& changed, const ImageEffects& effects);
    // Where the glow has anything, as rectangles of the full picture, from bloomA_.
    void findGlow(glm::ivec2 size);

    std::unique_ptr<ShaderProgram> bright_, brightFromHalf_, blur_, composite_, bloomComposite_;
    std::unique_ptr<RenderTarget> bloomA_, bloomB_, bloomC_, half_;
    // The size and threshold the glow in bloomA_ and the half-size picture were last made for.
    std::optional<std::pair<glm::ivec2, float>> glowFor_;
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
