/*
 * Adds a glow around bright parts of a picture and, when a glitch is active, tears and shifts it.
 * The bright parts are drawn at quarter size and blurred back and forth between two small
 * textures, ending in bloomA_. From there the glow is either mixed with a scene texture into
 * another output, or blended straight onto the picture it came from. The second way can keep the
 * glow between calls and remake only the part under a changed rectangle. On software renderers the
 * small pictures are read back, so that blur and blending run only where there is glow.
 */
#include "platform/sdl/render/PostEffects.h"

#include <algorithm>

#include "platform/sdl/render/FullScreenTriangle.h"

namespace bl {
namespace {

// One blur round for each entry, scaling the tap distances. patchGlow finds its final round by
// comparing with the last value, so that value must not appear twice.
constexpr float kBlurSpreads[] = {1.0f, 2.5f};
// How far (in glow texels, per axis) the blur carries a bright texel: the outermost tap of each pass, plus the texel
// its bilinear read reaches into.
constexpr int kBlurReach = 14;
// The sum is 3.5 * 3.2307692 + 2, about 13.31, which 14 covers. The spreads are written out again
// here, so a change to kBlurSpreads must be made in this line too.
static_assert(kBlurReach >= (1.0f + 2.5f) * 3.2307692f + 2.0f);

// Quarter size in one step: four bilinear taps cover a 4 × 4 block; a soft knee keeps the edge gentle.
constexpr const char* kBright = R"(#version 300 es
precision highp float;
uniform sampler2D uSource;
uniform vec2 uTexel;
uniform float uThreshold;
in vec2 vUv;
out vec4 fragColor;
void main() {
#ifdef FROM_HALF
    // From the half-size picture one bilinear read between four texels gives the same block mean.
    vec3 c = texture(uSource, vUv).rgb;
#else
    vec3 c = (texture(uSource, vUv + uTexel * vec2(-1.0, -1.0)).rgb + texture(uSource, vUv + uTexel * vec2(1.0, -1.0)).rgb +
              texture(uSource, vUv + uTexel * vec2(-1.0, 1.0)).rgb + texture(uSource, vUv + uTexel * vec2(1.0, 1.0)).rgb) * 0.25;
#endif
    float brightness = max(c.r, max(c.g, c.b));
    const float knee = 0.1;
    float soft = clamp(brightness - uThreshold + knee, 0.0, 2.0 * knee);
    soft = soft * soft / (4.0 * knee);
    // What lies above the threshold, scaled so that white glows at half its strength whatever the threshold.
    float share = max(soft, brightness - uThreshold) / max(brightness, 1e-4) * 0.5 / max(1.0 - uThreshold, 0.05);
    fragColor = vec4(c * share, 1.0);
}
)";

// A nine-tap Gaussian in five linear taps along uDirection.
constexpr const char* kBlur = R"(#version 300 es
precision highp float;
uniform sampler2D uSource;
uniform vec2 uDirection;
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec3 c = texture(uSource, vUv).rgb * 0.2270270;
    c += (texture(uSource, vUv + uDirection * 1.3846154).rgb + texture(uSource, vUv - uDirection * 1.3846154).rgb) * 0.3162162;
    c += (texture(uSource, vUv + uDirection * 3.2307692).rgb + texture(uSource, vUv - uDirection * 3.2307692).rgb) * 0.0702703;
    fragColor = vec4(c, 1.0);
}
)";

// With uTear at 1 about half of the 28 bands slide sideways, by up to a tenth of the width, and
// each of 300 fine rows jitters by up to 0.003. fract wraps the vertical jump round, so the
// picture rolls. The glow is read at the unmoved vUv and stays in place.
constexpr const char* kComposite = R"(#version 300 es
precision highp float;
uniform sampler2D uSource;
uniform sampler2D uBloom;
uniform float uBloomIntensity;
uniform float uTear;
uniform float uSeed;
uniform float uJump;
uniform float uColorSplit;
in vec2 vUv;
out vec4 fragColor;
float hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
void main() {
    vec2 uv = vUv;
    if (uTear > 0.0) {
        float band = floor(uv.y * 28.0);
        if (hash(vec2(band, uSeed)) < uTear * 0.5) uv.x += (hash(vec2(band + 31.0, uSeed)) - 0.5) * 0.2 * uTear;
        uv.x += (hash(vec2(floor(uv.y * 300.0), uSeed + 7.0)) - 0.5) * 0.006 * uTear;
    }
    uv.y = fract(uv.y + uJump);
    vec3 c = vec3(texture(uSource, uv + vec2(uColorSplit, 0.0)).r, texture(uSource, uv).g,
                  texture(uSource, uv - vec2(uColorSplit, 0.0)).b);
    c += texture(uBloom, vUv).rgb * uBloomIntensity;
    fragColor = vec4(min(c, vec3(1.0)), 1.0);
}
)";

// The bloom alone, when no glitch moves the picture: the scene read texel for texel, without filtering.
constexpr const char* kBloomComposite = R"(#version 300 es
precision highp float;
uniform sampler2D uSource;
uniform sampler2D uBloom;
uniform float uBloomIntensity;
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec3 c = texelFetch(uSource, ivec2(gl_FragCoord.xy), 0).rgb + texture(uBloom, vUv).rgb * uBloomIntensity;
    fragColor = vec4(min(c, vec3(1.0)), 1.0);
}
)";

// The glow to be added onto the picture by blending; alpha stays as it is.
constexpr const char* kAddBloom = R"(#version 300 es
precision highp float;
uniform sampler2D uSource;
uniform float uBloomIntensity;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uSource, vUv).rgb * uBloomIntensity, 0.0); }
)";

}  // namespace

// A failed set-up destroys the half-built object, so the caller gets either a usable one or null.
std::unique_ptr<PostEffects> PostEffects::create(std::string& error) {
    std::unique_ptr<PostEffects> effects(new PostEffects());
    if (!effects->setUp(error)) return nullptr;
    return effects;
}

bool PostEffects::setUp(std::string& error) {
    bright_ = ShaderProgram::build("bloom threshold", kFullScreenTriangle, kBright, error);
    // GLSL wants #version before anything else, so the define cannot simply be put in front: the
    // first line of kBright is cut off and written again with the define after it.
    const std::string fromHalf =
        std::string("#version 300 es\n#define FROM_HALF\n") + (kBright + std::string_view(kBright).find('\n') + 1);
    if (bright_)
        brightFromHalf_ = ShaderProgram::build("bloom threshold from half size", kFullScreenTriangle, fromHalf, error);
    if (!brightFromHalf_) return false;
    if (bright_) blur_ = ShaderProgram::build("bloom blur", kFullScreenTriangle, kBlur, error);
    if (blur_) composite_ = ShaderProgram::build("image effects", kFullScreenTriangle, kComposite, error);
    if (composite_) bloomComposite_ = ShaderProgram::build("bloom", kFullScreenTriangle, kBloomComposite, error);
    if (bloomComposite_) addBloom_ = ShaderProgram::build("bloom glow", kFullScreenTriangle, kAddBloom, error);
    // Each build runs only if the one before it succeeded, so a missing last program stands for a
    // failure anywhere in the chain.
    if (!addBloom_) return false;
    // Sampler units are part of a program's state and stay set, so once is enough: the picture is
    // on unit 0, the glow on unit 1.
    for (const auto* program : {bright_.get(), brightFromHalf_.get(), blur_.get(), addBloom_.get()}) {
        program->use();
        glUniform1i(program->uniform("uSource"), 0);
    }
    for (const auto* program : {composite_.get(), bloomComposite_.get()}) {
        program->use();
        glUniform1i(program->uniform("uSource"), 0);
        glUniform1i(program->uniform("uBloom"), 1);
    }
    // glGetString may return null; the name is then empty and the renderer counts as hardware,
    // which takes the path without read-backs.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string name = renderer ? renderer : "";
    software_ = name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
                name.find("swrast") != std::string::npos;
    // The full-screen passes draw three vertices with no vertex buffers; this array is bound
    // around them so that no other array's attributes take part.
    glGenVertexArrays(1, &emptyVertexArray_);
    glGenTextures(1, &black_);
    glBindTexture(GL_TEXTURE_2D, black_);
    const unsigned char pixel[4] = {0, 0, 0, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // The default minifying filter expects mipmaps, and without them this one-level texture would
    // be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // The sizes are placeholders: bloom and addBloom resize these to fit the picture before
    // drawing into them.
    bloomA_ = RenderTarget::create({1, 1}, 0, false, error);
    bloomB_ = RenderTarget::create({1, 1}, 0, false, error);
    bloomC_ = RenderTarget::create({1, 1}, 0, false, error);
    half_ = RenderTarget::create({1, 1}, 0, false, error);
    return bloomA_ && bloomB_ && bloomC_ && half_;
}

PostEffects::~PostEffects() {
    glDeleteVertexArrays(1, &emptyVertexArray_);
    glDeleteTextures(1, &black_);
}

// Draws one full-screen pass from texture into target. The caller binds the vertex array and sets
// the uniforms beforehand. The rectangles in only are in target pixels; null draws everything, an
// empty list nothing.
void PostEffects::pass(const ShaderProgram& program, GLuint target, glm::ivec2 size, GLuint texture,
                       const std::vector<PixelRect>* only) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    // The viewport covers the whole target even for partial passes, so a texel gets the same vUv
    // whether or not the scissor limits the drawing.
    glViewport(0, 0, size.x, size.y);
    program.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (!only) {
        glDrawArrays(GL_TRIANGLES, 0, 3);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    for (const PixelRect& span : *only) {
        glScissor(span.x, span.y, span.width, span.height);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glDisable(GL_SCISSOR_TEST);
}

// Leaves the finished glow in bloomA_. size is that of the full picture even when sceneTexture is
// the half-size copy.
void PostEffects::bloom(GLuint sceneTexture, bool halfSize, glm::ivec2 size, const ImageEffects& effects) {
    // 1280 × 720 gives 320 × 180; a side under four pixels is held at 1, as a texture needs at
    // least one texel.
    const glm::ivec2 small = glm::max(size / 4, glm::ivec2(1));
    std::string ignored;
    // All three are resized before the early return below, because a later patchGlow draws into
    // bloomB_ and bloomC_ at bloomA_'s size.
    bloomA_->resize(small, ignored);
    bloomB_->resize(small, ignored);
    bloomC_->resize(small, ignored);
    const ShaderProgram& bright = halfSize ? *brightFromHalf_ : *bright_;
    bright.use();
    glUniform2f(bright.uniform("uTexel"), 1.0f / static_cast<float>(size.x), 1.0f / static_cast<float>(size.y));
    glUniform1f(bright.uniform("uThreshold"), effects.bloomThreshold);
    pass(bright, bloomA_->framebuffer(), small, sceneTexture);
    // Without a read-back it is unknown whether anything is bright, so hardware renderers go on as
    // if there were glow.
    glowLeft_ = true;
    if (software_) {
        // The blur runs only on the tiles within its reach of what came through the threshold; beyond them every
        // pass gives zero, which the cleared second texture (and the threshold's own output) holds already.
        readBack(*bloomA_);
        mask_.read(readback_, small, kBlurReach);
        glowLeft_ = !mask_.empty();
        // Nothing passed the threshold, so bloomA_ is black already and can be used as an empty
        // glow without blurring.
        if (!glowLeft_) return;
        // The limited passes leave the rest of bloomB_ untouched, and the vertical blur reads a
        // little past the spans: old glow there would bleed in.
        glBindFramebuffer(GL_FRAMEBUFFER, bloomB_->framebuffer());
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        spans_ = mask_.spans(small);
    }
    const std::vector<PixelRect>* only = software_ ? &spans_ : nullptr;
    // Two rounds, the second with taps spread wider: a soft, wide glow for the price of four small passes.
    const GLint direction = blur_->uniform("uDirection");
    // Each round goes across from bloomA_ to bloomB_ and back down into bloomA_, so the result
    // lies in bloomA_ after any number of rounds, and no pass reads the texture it writes.
    for (float spread : kBlurSpreads) {
        blur_->use();
        glUniform2f(direction, spread / static_cast<float>(small.x), 0.0f);
        pass(*blur_, bloomB_->framebuffer(), small, bloomA_->texture(), only);
        blur_->use();
        glUniform2f(direction, 0.0f, spread / static_cast<float>(small.y));
        pass(*blur_, bloomA_->framebuffer(), small, bloomB_->texture(), only);
    }
}

void PostEffects::readBack(const RenderTarget& target) {
    // Four bytes a texel with no padding between rows; the pack alignment of 1 keeps glReadPixels
    // to exactly that size.
    readback_.resize(static_cast<size_t>(target.size().x) * target.size().y * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, target.size().x, target.size().y, GL_RGBA, GL_UNSIGNED_BYTE, readback_.data());
}

// Blends the glow of target's own picture onto it. If changed is given, the picture outside it
// must be what it was when the kept glow was made; an empty rectangle means that nothing changed
// and the kept glow is used as it is.
void PostEffects::addBloom(GLuint target, glm::ivec2 size, const ImageEffects& effects,
                           std::optional<PixelRect> changed) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The scissor would also clip the glBlitFramebuffer calls below, leaving parts of the
    // half-size copy old.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(emptyVertexArray_);
    // The kept glow depends on the size and the threshold. Intensity is left out because it is
    // applied only while blending, so it can change without remaking the glow.
    const std::pair<glm::ivec2, float> made{size, effects.bloomThreshold};
    if (software_ && changed && glowFor_ == made) {
        if (changed->width > 0 && changed->height > 0) {
            patchGlow(target, size, *changed, effects);
            findGlow(size);
        }
    } else {
        // Each half-size texel is the mean of a 2 × 2 block, so the threshold pass's taps read the same block
        // means they would read from the full picture.
        std::string ignored;
        half_->resize(glm::max(size / 2, glm::ivec2(1)), ignored);
        // The copy is taken before the glow is blended on, so the glow does not feed on itself.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, half_->framebuffer());
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, half_->size().x, half_->size().y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        bloom(half_->texture(), true, size, effects);
        // bloom leaves spans_ in quarter-size texels, around what the blur had to cover; the
        // blending below needs them in picture pixels, around the finished glow.
        if (glowLeft_ && software_) findGlow(size);
        glowFor_ = made;
    }
    // Reached only on software renderers, where the read-back found no glow: the picture stays as
    // it is.
    if (!glowLeft_) {
        glBindVertexArray(0);
        return;
    }
    addBloom_->use();
    glUniform1f(addBloom_->uniform("uBloomIntensity"), effects.bloomIntensity);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    pass(*addBloom_, target, size, bloomA_->texture(), software_ ? &spans_ : nullptr);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Reads the finished glow back and sets glowLeft_ and spans_ for blending. It must follow every
// change to bloomA_ that addBloom keeps, or new glow would be cut off at the old spans.
void PostEffects::findGlow(glm::ivec2 size) {
    // Only onto the tiles whose bilinear reads meet a glow texel above zero.
    readBack(*bloomA_);
    mask_.read(readback_, bloomA_->size(), 1);
    glowLeft_ = !mask_.empty();
    spans_ = mask_.spans(size);
}

// Remakes the kept glow only around changed. bloomA_ keeps its old content until the final pass,
// so glow beyond the blur's reach survives; half_ must still hold the rest of the picture from
// earlier calls.
void PostEffects::patchGlow(GLuint target, glm::ivec2 size, const PixelRect& changed, const ImageEffects& effects) {
    const glm::ivec2 half = half_->size(), small = bloomA_->size();
    auto clampTo = [](glm::ivec2 low, glm::ivec2 high, glm::ivec2 bounds) {
        low = glm::clamp(low, glm::ivec2(0), bounds);
        high = glm::clamp(high, glm::ivec2(0), bounds);
        return PixelRect{low.x, low.y, high.x - low.x, high.y - low.y};
    };
    // The half-size texels over the changed pixels, copied again from the picture.
    const glm::ivec2 from(changed.x, changed.y), to(changed.x + changed.width, changed.y + changed.height);
    // Rounds outwards to whole texels: pixels 10 to 15 become half-size texels 5 to 8 (end
    // excluded).
    const PixelRect halfArea = clampTo(from / 2, (to + 1) / 2, half);
    if (halfArea.width <= 0 || halfArea.height <= 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, half_->framebuffer());
    // The limits matter for a side one pixel long, where the half size is held at 1 and doubling
    // it would read past the picture.
    glBlitFramebuffer(halfArea.x * 2, halfArea.y * 2, std::min(size.x, (halfArea.x + halfArea.width) * 2),
                      std::min(size.y, (halfArea.y + halfArea.height) * 2), halfArea.x, halfArea.y,
                      halfArea.x + halfArea.width, halfArea.y + halfArea.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    // The glow texels whose threshold reads meet them (two texels round for rounding between the sizes), those the
    // blur carries that to, and the threshold over the blur's reach of those.
    const glm::ivec2 lit0(halfArea.x / 2 - 2, halfArea.y / 2 - 2),
        lit1((halfArea.x + halfArea.width + 1) / 2 + 2, (halfArea.y + halfArea.height + 1) / 2 + 2);
    // In the example, 0 to 6 widens to -14 to 20, cut to 0 to 20.
    const std::vector<PixelRect> reached{clampTo(lit0 - kBlurReach, lit1 + kBlurReach, small)};
    // Texels outside this area are left over from earlier passes and can spoil up to kBlurReach
    // texels inwards from its edge. The second margin of 14 keeps that out of reached.
    const std::vector<PixelRect> read{clampTo(lit0 - 2 * kBlurReach, lit1 + 2 * kBlurReach, small)};
    brightFromHalf_->use();
    glUniform2f(brightFromHalf_->uniform("uTexel"), 1.0f / static_cast<float>(size.x),
                1.0f / static_cast<float>(size.y));
    glUniform1f(brightFromHalf_->uniform("uThreshold"), effects.bloomThreshold);
    pass(*brightFromHalf_, bloomC_->framebuffer(), small, half_->texture(), &read);
    // The same two rounds as the whole glow, between the other two pictures; the last writes only what it reached.
    const GLint direction = blur_->uniform("uDirection");
    for (float spread : kBlurSpreads) {
        // Until the final pass the rounds swap between bloomC_ and bloomB_, since their outer
        // texels may be spoilt and must not get into the kept glow.
        const bool last = spread == kBlurSpreads[std::size(kBlurSpreads) - 1];
        blur_->use();
        glUniform2f(direction, spread / static_cast<float>(small.x), 0.0f);
        pass(*blur_, bloomB_->framebuffer(), small, bloomC_->texture(), &read);
        blur_->use();
        glUniform2f(direction, 0.0f, spread / static_cast<float>(small.y));
        pass(*blur_, last ? bloomA_->framebuffer() : bloomC_->framebuffer(), small, bloomB_->texture(),
             last ? &reached : &read);
    }
}

// Draws sceneTexture with glow and glitch into output; unlike addBloom it makes the glow anew each
// time.
void PostEffects::apply(GLuint sceneTexture, glm::ivec2 size, const ImageEffects& effects, const GlitchFrame& glitch,
                        GLuint output) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(emptyVertexArray_);
    // bloom overwrites bloomA_ without renewing half_, so the next addBloom must start from the
    // whole picture instead of patching.
    glowFor_.reset();
    const bool bloomOn = effects.bloom && effects.bloomIntensity > 0.0f;
    if (bloomOn) bloom(sceneTexture, false, size, effects);

    // Without a glitch the scene is fetched by pixel position, so sceneTexture must be as large as
    // size.
    const ShaderProgram& program = glitch.active() ? *composite_ : *bloomComposite_;
    // Must come after bloom, which leaves its own program in use; glUniform calls act on the
    // current one.
    program.use();
    glUniform1f(program.uniform("uBloomIntensity"), bloomOn ? effects.bloomIntensity : 0.0f);
    if (glitch.active()) {
        glUniform1f(program.uniform("uTear"), glitch.tear);
        glUniform1f(program.uniform("uSeed"), glitch.seed);
        glUniform1f(program.uniform("uJump"), glitch.jump);
        glUniform1f(program.uniform("uColorSplit"), glitch.colorSplit);
    }
    glActiveTexture(GL_TEXTURE1);
    // With bloom off the shader still samples unit 1, so it gets the black texture, and the
    // intensity is zero as well.
    glBindTexture(GL_TEXTURE_2D, bloomOn ? bloomA_->texture() : black_);
    // Switches back to unit 0 for the scene and leaves the glow bound on unit 1.
    pass(program, output, size, sceneTexture);
    glBindVertexArray(0);
}

}  // namespace bl
