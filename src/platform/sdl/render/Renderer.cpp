#include "platform/sdl/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include "engine/ui/Canvas.h"

#include <span>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "platform/sdl/render/FrameSignature.h"
#include "platform/sdl/render/GlitchFrame.h"
#include "platform/sdl/render/InterfaceLayer.h"
#include "platform/sdl/render/PostEffects.h"
#include "platform/sdl/render/QuadRenderer.h"
#include "platform/sdl/render/QuadWriter.h"
#include "platform/sdl/render/RenderTarget.h"
#include "platform/sdl/render/RoomLayer.h"
#include "platform/sdl/render/ShapeRenderer.h"

namespace bl {
namespace {

// The room takes the far half of the depth range; each run of interface shapes gets a thinner slice of the near half,
// nearer than the one before, so it shows in front of everything drawn before it.
constexpr float kRoomDepthNear = 0.5f;
constexpr int kInterfaceSlices = 32;

// What a shape is drawn from, field by field (the struct has padding).
void addShapes(FrameSignature& signature, std::span<const ShapeDraw> shapes) {
    for (const ShapeDraw& shape : shapes) {
        signature.add(shape.kind);
        signature.add(shape.world);
        signature.add(shape.color);
        signature.add(shape.unlit);
    }
}

// Which interface runs a frame draws, and where they clip.
void addRuns(FrameSignature& signature, std::span<const InterfaceRun> runs) {
    signature.add(runs.size());
    for (const InterfaceRun& run : runs) {
        signature.add(run.kind);
        signature.add(run.first);
        signature.add(run.count);
        signature.add(run.clipped);
        signature.add(run.clip);
    }
}

}  // namespace

// Times the stages of one frame when asked to: waits for the GPU at each mark, so each stage's time is its own.
class StageClock {
public:
    // Waits first for what earlier frames left queued, so none of their work counts in this frame's stages.
    explicit StageClock(RenderStageTimes* into) : into_(into) {
        if (!into_) return;
        glFinish();
        *into_ = {};
        last_ = std::chrono::steady_clock::now();
    }
    void mark(double RenderStageTimes::*stage) {
        if (!into_) return;
        glFinish();
        const auto now = std::chrono::steady_clock::now();
        into_->*stage += std::chrono::duration<double>(now - last_).count();
        last_ = now;
    }

private:
    RenderStageTimes* into_;
    std::chrono::steady_clock::time_point last_;
};

Renderer::Renderer(const RendererSettings& settings) : settings_(settings) {}
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::create(const RendererSettings& settings, std::string& error) {
    std::unique_ptr<Renderer> renderer(new Renderer(settings));
    if (!renderer->setUp(error)) return nullptr;
    return renderer;
}

bool Renderer::setUp(std::string& error) {
    shapes_ = ShapeRenderer::create(error);
    if (shapes_) quads_ = QuadRenderer::create(error);
    if (quads_ && !settings_.effectsAfterFirstFrame) post_ = PostEffects::create(error);
    if (!quads_ || (!post_ && !settings_.effectsAfterFirstFrame)) return false;
    interfaceLayer_ = std::make_unique<InterfaceLayer>();
    if (!settings_.effectsAfterFirstFrame) warmUp(std::nullopt);
    scene_ = RenderTarget::create({1, 1}, 0, true, error);
    if (scene_ && settings_.multisampling > 0) {
        multisampled_ = RenderTarget::create({1, 1}, settings_.multisampling, true, error);
        multisampledSamples_ = settings_.multisampling;
    }
    return scene_ && (settings_.multisampling <= 0 || multisampled_);
}

RenderTarget* Renderer::multisampledTarget(int samples, glm::ivec2 size) {
    samples = std::clamp(samples, 0, settings_.multisampling);
    if (samples != multisampledSamples_) {
        // A count the driver refuses is not asked for again until the setting changes: plain edges meanwhile.
        multisampled_.reset();
        multisampledSamples_ = samples;
        std::string problem;
        if (samples > 0) multisampled_ = RenderTarget::create(size, samples, true, problem);
    }
    std::string problem;
    if (multisampled_) multisampled_->resize(size, problem);
    return multisampled_.get();
}

bool Renderer::render(Engine& engine, GLuint framebuffer, glm::ivec2 size, bool skipUnchanged) {
    StageClock clock(stageTimes_);
    size = glm::max(size, glm::ivec2(1));
    const Camera* camera = Camera::main();
    if (!camera || !camera->isActiveAndEnabled()) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, size.x, size.y);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        drawnSignature_.reset();
        return true;
    }
    if (!post_ && settings_.effectsAfterFirstFrame && drawnOnce_ && !effectsRefused_) {
        std::string problem;
        post_ = PostEffects::create(problem);
        warmUp(framebuffer);
        effectsRefused_ = !post_;
        if (effectsRefused_) Log::error("The picture is drawn without its image effects: " + problem);
    }
    buildDrawList(engine.scene(), *camera, drawList_);
    const ScreenMapping mapping{drawList_.projection * drawList_.view, glm::vec2(size)};
    const uint64_t atlasGeneration = atlas_.generation();
    interfaceBuilder_.build(engine.scene(), engine.ui(), *camera, mapping, interface_);
    // The atlas was emptied to make room halfway through: lay out again, with every glyph in place.
    if (atlas_.generation() != atlasGeneration)
        interfaceBuilder_.build(engine.scene(), engine.ui(), *camera, mapping, interface_);
    // The interface lies on its canvas plane: what is nearer than that shows in front of it.
    float interfacePlane = std::numeric_limits<float>::infinity();
    for (const Canvas* canvas : engine.ui().canvasesInDrawOrder())
        if (canvas->sortOrder >= 0) interfacePlane = std::min(interfacePlane, canvas->planeDistance);
    roomShapes_.clear();
    frontShapes_.clear();
    for (const ShapeDraw& shape : drawList_.shapes) {
        if (interface_.covers(shape.node)) continue;
        const float depth = (drawList_.view * shape.world[3]).z;
        (depth < interfacePlane ? frontShapes_ : roomShapes_).push_back(shape);
    }
    quadVertices_.clear();
    QuadWriter particles(quadVertices_);
    pixelsPerUnit_ = mapping.pixelsPerWorldUnit();
    for (const ParticleDraw& p : drawList_.particles) {
        const glm::vec3 screen = mapping.toScreen(p.position);
        particles.dot(glm::vec2(screen), screen.z, 0.5f * p.size * pixelsPerUnit_, p.color);
    }
    const int firstInterfaceQuad = static_cast<int>(quadVertices_.size() / 4);
    quadVertices_.insert(quadVertices_.end(), interface_.vertices.begin(), interface_.vertices.end());
    const GlitchFrame glitch = GlitchFrame::draw(drawList_.effects, engine.visualRandom());
    // Bloom without a glitch is added onto the finished picture in place; a glitch moves the picture, so it needs a
    // copy to read from.
    const bool multisampling = settings_.multisampling > 0 && engine.platform().smoothEdgeSamples() > 0;
    const bool effectsReady = post_ != nullptr;
    const bool bloomInPlace = effectsReady && !multisampling && !glitch.active() && drawList_.effects.bloom &&
                              drawList_.effects.bloomIntensity > 0.0f;
    const bool post = effectsReady && PostEffects::wanted(drawList_.effects, glitch) && !bloomInPlace;

    // The window's first picture is drawn straight: keeping the room costs a copy into the window's framebuffer,
    // whose program a software renderer would build first.
    const bool keepRoom = drawnOnce_ || !settings_.effectsAfterFirstFrame;
    foldUnderLastSheet(size, keepRoom && !multisampling && frontShapes_.empty());
    const uint64_t signature = signatureOf(framebuffer, size, glitch);
    if (skipUnchanged && drawnSignature_ == signature) {
        clock.mark(&RenderStageTimes::prepare);
        if (stageTimes_) stageTimes_->drawn = false;
        return false;
    }
    drawnSignature_ = signature;
    clock.mark(&RenderStageTimes::prepare);

    std::string problem;
    RenderTarget* drawTarget = multisampledTarget(engine.platform().smoothEdgeSamples(), size);
    if (post || drawTarget) scene_->resize(size, problem);
    const GLuint drawInto = drawTarget ? drawTarget->framebuffer() : post ? scene_->framebuffer() : framebuffer;

    quads_->upload(quadVertices_, atlas_);
    // The backdrop canvas lies behind the room, the rest of the interface in front of it. A multisampled target
    // cannot take a copy of the kept room picture, so it draws the room itself.
    if (drawTarget || !keepRoom || !drawRoomThroughLayer(drawInto, size, firstInterfaceQuad, clock)) {
        lastRoomPlan_ = RoomLayer::Plan::Kind::Whole;
        underRuns_ = interface_.backgroundRuns;
        drawBackdrop(drawInto, size, firstInterfaceQuad, !drawTarget);
        clock.mark(&RenderStageTimes::backdrop);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        drawScene(glm::vec2(size));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawInto);
    glViewport(0, 0, size.x, size.y);
    clock.mark(&RenderStageTimes::room);
    // Near room objects (the close-up) cover the interface up to their place in it; what follows (dialogs,
    // menus, cards) covers them.
    const size_t nearRun = std::clamp(interface_.nearObjectsRun, interface_.backgroundRuns, interface_.runs.size());
    if (!drawTarget && frontShapes_.empty()) {
        // Nothing comes between its runs: the whole interface may come from its layer.
        drawInterfaceThroughLayer(drawInto, size, firstInterfaceQuad);
    } else {
        interfaceLayer_->forget();
        interfaceFromLayer_ = false;
        drawInterface(glm::vec2(size), firstInterfaceQuad, interface_.backgroundRuns, nearRun);
        if (!frontShapes_.empty()) {
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            shapes_->draw(frontShapes_, drawList_.view, drawList_.projection, pixelsPerUnit_);
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        drawInterface(glm::vec2(size), firstInterfaceQuad, nearRun, interface_.runs.size());
    }
    clock.mark(&RenderStageTimes::interface);

    if (drawTarget) {
        // A multisampled resolve needs the same colour format on both sides, which the window's own
        // framebuffer need not have: resolve into the scene texture, then copy from there.
        blit(drawTarget->framebuffer(), scene_->framebuffer(), size);
        if (!post) blit(scene_->framebuffer(), framebuffer, size);
    }
    if (post) post_->apply(scene_->texture(), size, drawList_.effects, glitch, framebuffer);
    if (bloomInPlace) {
        post_->addBloom(framebuffer, size, drawList_.effects, changedSinceLastBloom(size, firstInterfaceQuad));
    } else {
        lastOverlay_.reset();
        if (post_) post_->forgetGlow();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    clock.mark(&RenderStageTimes::post);
    drawnOnce_ = true;
    return true;
}

uint64_t Renderer::signatureOf(GLuint framebuffer, glm::ivec2 size, const GlitchFrame& glitch) const {
    FrameSignature signature;
    signature.add(framebuffer);
    signature.add(size);
    signature.add(drawList_.view);
    signature.add(drawList_.projection);
    signature.add(drawList_.clearColor);
    signature.add(pixelsPerUnit_);
    signature.add(post_ != nullptr);
    const ImageEffects& e = drawList_.effects;
    for (float value : {e.bloom ? 1.0f : 0.0f, e.bloomIntensity, e.bloomThreshold}) signature.add(value);
    // The glitch's seed is drawn every frame; it changes the picture only while the glitch has strength.
    if (glitch.active())
        for (float value : {glitch.tear, glitch.seed, glitch.jump, glitch.colorSplit}) signature.add(value);
    // Field by field: the structs have padding.
    for (const auto* shapes : {&roomShapes_, &frontShapes_, &interface_.shapes}) {
        signature.add(shapes->size());
        addShapes(signature, *shapes);
    }
    signature.addAll(std::span<const ScreenVertex>(quadVertices_));
    signature.add(interface_.backgroundRuns);
    addRuns(signature, interface_.runs);
    signature.add(atlas_.generation());
    return signature.value();
}

void Renderer::drawBackdrop(GLuint target, glm::ivec2 size, int firstInterfaceQuad, bool cacheable) {
    // Only screen quads are cached: 3D shapes in the backdrop would need its depth too. Without a backdrop the
    // background colour is cleared straight onto the target: a copy would cost more (and, into the window's own
    // framebuffer, a converting copy whose program a software renderer builds first).
    if (interface_.backgroundRuns == 0) cacheable = false;
    for (size_t i = 0; i < interface_.backgroundRuns && cacheable; ++i)
        cacheable = interface_.runs[i].kind == InterfaceRun::Kind::Quads;
    std::string problem;
    if (cacheable && !backdrop_) backdrop_ = RenderTarget::create(size, 0, false, problem);
    if (cacheable && backdrop_) cacheable = backdrop_->resize(size, problem);
    const uint64_t signature = cacheable ? backdropSignatureOf(size, firstInterfaceQuad) : 0;
    if (cacheable && backdropSignature_ != signature) {
        // The kept backdrop is drawn whole, whatever bounds the target's drawing.
        const std::optional<PixelRect> bound = std::exchange(bound_, std::nullopt);
        clearAndDrawBackdrop(backdrop_->framebuffer(), size, firstInterfaceQuad);
        bound_ = bound;
    }
    if (!cacheable) {
        backdropSignature_.reset();
        clearAndDrawBackdrop(target, size, firstInterfaceQuad);
        return;
    }
    backdropSignature_ = signature;
    // Copied rectangle for rectangle rather than through a scissor: a software renderer copies the rows straight
    // where a scissored copy would go through a program of its own.
    glDisable(GL_SCISSOR_TEST);
    blit(backdrop_->framebuffer(), target, bound_.value_or(PixelRect{0, 0, size.x, size.y}));
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.x, size.y);
    keepInsideBound();
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Renderer::clearAndDrawBackdrop(GLuint target, glm::ivec2 size, int firstInterfaceQuad) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.x, size.y);
    const glm::vec4 background = drawList_.clearColor;
    glClearColor(background.r, background.g, background.b, 1.0f);
    glDepthMask(GL_TRUE);
    keepInsideBound();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawInterface(glm::vec2(size), firstInterfaceQuad, 0, interface_.backgroundRuns);
    keepInsideBound();
}

void Renderer::warmUp(std::optional<GLuint> framebuffer) {
    warmUpPartialCopies();
    if (!framebuffer) return;
    // The kept room's copy into the window's framebuffer, which may hold its colours in another order. One pixel
    // of the frame about to be drawn over.
    std::string problem;
    if (const auto from = RenderTarget::create({1, 1}, 0, false, problem)) {
        blit(from->framebuffer(), *framebuffer, PixelRect{0, 0, 1, 1});
        glFinish();
        drawnSignature_.reset();  // the pixel is drawn over even when nothing else changed
    }
}

void Renderer::warmUpPartialCopies() {
    // A software renderer builds programs for the first copy of part of a picture and the first clear of part of
    // one; without this, the first patch of the kept room would wait for them.
    std::string problem;
    const auto from = RenderTarget::create({2, 2}, 0, false, problem);
    const auto to = RenderTarget::create({2, 2}, 0, true, problem);
    if (!from || !to) return;
    blit(from->framebuffer(), to->framebuffer(), PixelRect{0, 0, 1, 1});
    glBindFramebuffer(GL_FRAMEBUFFER, to->framebuffer());
    glViewport(0, 0, 2, 2);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glFinish();
}

void Renderer::forgetKeptPictures() {
    drawnSignature_.reset();
    lastOverlay_.reset();
    if (post_) post_->forgetGlow();
    backdropSignature_.reset();
    roomLayer_.forget();
    interfaceLayer_->forget();
}

bool Renderer::drawRoomThroughLayer(GLuint target, glm::ivec2 size, int firstInterfaceQuad, StageClock& clock) {
    std::string problem;
    RenderTarget* layer = roomLayer_.target(size, problem);
    if (!layer) return false;
    const RoomLayer::Plan plan = roomLayer_.plan(roomSignatureOf(size, firstInterfaceQuad), roomParts(size), size);
    lastRoomPlan_ = plan.kind;
    lastRoomPatch_ = plan.area;
    if (plan.kind != RoomLayer::Plan::Kind::Keep) {
        if (plan.kind == RoomLayer::Plan::Kind::Patch) bound_ = plan.area;
        drawBackdrop(layer->framebuffer(), size, firstInterfaceQuad, true);
        clock.mark(&RenderStageTimes::backdrop);
        glClear(GL_DEPTH_BUFFER_BIT);
        drawScene(glm::vec2(size));
        drawInterface(glm::vec2(size), firstInterfaceQuad, interface_.backgroundRuns, underRuns_);
        bound_.reset();
    }
    glDisable(GL_SCISSOR_TEST);
    blit(layer->framebuffer(), target, size);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    return true;
}

std::vector<RoomLayer::Part> Renderer::roomParts(glm::ivec2 size) const {
    std::vector<RoomLayer::Part> parts;
    parts.reserve(roomShapes_.size() + drawList_.particles.size());
    const glm::mat4 viewProjection = drawList_.projection * drawList_.view;
    auto addShapeParts = [&](std::span<const ShapeDraw> shapes) {
        for (const ShapeDraw& shape : shapes) {
            FrameSignature fingerprint;
            addShapes(fingerprint, std::span<const ShapeDraw>(&shape, 1));
            parts.push_back({fingerprint.value(), RoomLayer::areaOf(viewProjection, shape.world, glm::vec2(size))});
        }
    };
    addShapeParts(roomShapes_);
    // The particles are the first quads, four corners each; the interface under the last sheet follows them.
    auto addQuads = [&](size_t first, size_t count) {
        for (size_t i = first; i < first + count; ++i) {
            const auto corners = std::span<const ScreenVertex>(quadVertices_).subspan(i * 4, 4);
            FrameSignature fingerprint;
            fingerprint.addAll(corners);
            glm::vec2 points[4];
            for (int c = 0; c < 4; ++c) points[c] = glm::vec2(corners[c].position);
            parts.push_back({fingerprint.value(), RoomLayer::areaAround(points, glm::vec2(size))});
        }
    };
    addQuads(0, drawList_.particles.size());
    const size_t firstInterfaceQuad = drawList_.particles.size();
    for (size_t i = interface_.backgroundRuns; i < underRuns_; ++i) {
        const InterfaceRun& run = interface_.runs[i];
        if (run.kind == InterfaceRun::Kind::Quads) {
            addQuads(firstInterfaceQuad + run.first, run.count);
            continue;
        }
        addShapeParts(std::span<const ShapeDraw>(interface_.shapes).subspan(run.first, run.count));
    }
    return parts;
}

std::optional<PixelRect> Renderer::changedSinceLastBloom(glm::ivec2 size, int firstInterfaceQuad) {
    // Everything drawn over the kept room, and the effects: while that stays, the picture changed only where the
    // room was patched.
    FrameSignature overlay;
    overlay.add(size);
    overlay.addAll(std::span<const ScreenVertex>(quadVertices_).subspan((firstInterfaceQuad + foldEndQuad_) * 4));
    addRuns(overlay, std::span<const InterfaceRun>(interface_.runs).subspan(underRuns_));
    overlay.add(interface_.nearObjectsRun);
    for (const auto* shapes : {&frontShapes_, &interface_.shapes}) {
        overlay.add(shapes->size());
        addShapes(overlay, *shapes);
    }
    overlay.add(drawList_.view);
    overlay.add(drawList_.projection);
    for (float value : {drawList_.effects.bloomIntensity, drawList_.effects.bloomThreshold}) overlay.add(value);
    overlay.add(atlas_.generation());
    // Laid over from its layer, the interface may differ by a step of rounding from the same drawn straight.
    overlay.add(interfaceFromLayer_);
    const bool same = lastOverlay_ == overlay.value();
    lastOverlay_ = overlay.value();
    if (!same || lastRoomPlan_ == RoomLayer::Plan::Kind::Whole) return std::nullopt;
    return lastRoomPlan_ == RoomLayer::Plan::Kind::Keep ? PixelRect{} : lastRoomPatch_;
}

uint64_t Renderer::roomSignatureOf(glm::ivec2 size, int firstInterfaceQuad) const {
    FrameSignature signature;
    signature.add(backdropSignatureOf(size, firstInterfaceQuad));
    signature.add(drawList_.view);
    signature.add(drawList_.projection);
    signature.add(pixelsPerUnit_);
    for (size_t i = interface_.backgroundRuns; i < underRuns_; ++i) {
        signature.add(interface_.runs[i].kind);
        signature.add(interface_.runs[i].clipped);
        signature.add(interface_.runs[i].clip);
    }
    return signature.value();
}

void Renderer::foldUnderLastSheet(glm::ivec2 size, bool possible) {
    underRuns_ = interface_.backgroundRuns;
    foldEndQuad_ = 0;
    for (size_t i = 0; i < interface_.backgroundRuns; ++i)
        if (interface_.runs[i].kind == InterfaceRun::Kind::Quads)
            foldEndQuad_ =
                std::max(foldEndQuad_, static_cast<size_t>(interface_.runs[i].first + interface_.runs[i].count));
    if (!possible) return;
    // The last quad over the whole screen: a menu's dimming sheet, the start screen's veil. What lies under it
    // rarely changes while it is up.
    size_t foldRun = 0, foldQuad = 0;
    bool found = false;
    for (size_t r = interface_.backgroundRuns; r < interface_.runs.size(); ++r) {
        const InterfaceRun& run = interface_.runs[r];
        if (run.kind != InterfaceRun::Kind::Quads) continue;
        for (int q = 0; q < run.count; ++q) {
            const auto corners = std::span<const ScreenVertex>(interface_.vertices).subspan((run.first + q) * 4, 4);
            glm::vec2 low(corners[0].position), high(low);
            for (const ScreenVertex& corner : corners) {
                low = glm::min(low, glm::vec2(corner.position));
                high = glm::max(high, glm::vec2(corner.position));
            }
            // Within half a pixel: a canvas in front of the camera lands its corners a little off the edges.
            if (low.x <= 0.5f && low.y <= 0.5f && high.x >= static_cast<float>(size.x) - 0.5f &&
                high.y >= static_cast<float>(size.y) - 0.5f)
                foldRun = r, foldQuad = static_cast<size_t>(q) + 1, found = true;
        }
    }
    if (!found) return;
    InterfaceRun& run = interface_.runs[foldRun];
    if (foldQuad < static_cast<size_t>(run.count)) {
        // The run goes on over the sheet: split it there, both halves clipped alike.
        InterfaceRun rest = run;
        rest.first += static_cast<int>(foldQuad);
        rest.count -= static_cast<int>(foldQuad);
        run.count = static_cast<int>(foldQuad);
        interface_.runs.insert(interface_.runs.begin() + static_cast<std::ptrdiff_t>(foldRun) + 1, rest);
        if (interface_.nearObjectsRun != InterfaceFrame::kAfterAllRuns && interface_.nearObjectsRun > foldRun)
            ++interface_.nearObjectsRun;
    }
    underRuns_ = foldRun + 1;
    const InterfaceRun& folded = interface_.runs[foldRun];
    foldEndQuad_ = static_cast<size_t>(folded.first + folded.count);
}

void Renderer::drawInterfaceThroughLayer(GLuint target, glm::ivec2 size, int firstInterfaceQuad) {
    const size_t firstRun = underRuns_, endRun = interface_.runs.size();
    size_t firstQuad = interface_.vertices.size() / 4, endQuad = 0;
    bool hasShapes = false;
    FrameSignature signature;
    signature.add(size);
    for (size_t i = firstRun; i < endRun; ++i) {
        const InterfaceRun& run = interface_.runs[i];
        signature.add(run.kind);
        signature.add(run.count);
        signature.add(run.clipped);
        signature.add(run.clip);
        if (run.kind == InterfaceRun::Kind::Quads) {
            firstQuad = std::min(firstQuad, static_cast<size_t>(run.first));
            endQuad = std::max(endQuad, static_cast<size_t>(run.first + run.count));
            signature.addAll(std::span<const ScreenVertex>(interface_.vertices).subspan(run.first * 4, run.count * 4));
            continue;
        }
        hasShapes = true;
        addShapes(signature, std::span<const ShapeDraw>(interface_.shapes).subspan(run.first, run.count));
    }
    if (hasShapes) {
        signature.add(drawList_.view);
        signature.add(drawList_.projection);
        signature.add(pixelsPerUnit_);
    }
    signature.add(atlas_.generation());
    const auto quads =
        endQuad > firstQuad
            ? std::span<const ScreenVertex>(interface_.vertices).subspan(firstQuad * 4, (endQuad - firstQuad) * 4)
            : std::span<const ScreenVertex>();
    InterfaceLayer::Use use = interfaceLayer_->plan(signature.value(), quads, hasShapes, size);
    if (use == InterfaceLayer::Use::Redraw && !interfaceLayer_->begin(size)) use = InterfaceLayer::Use::Direct;
    interfaceFromLayer_ = use != InterfaceLayer::Use::Direct;
    if (use == InterfaceLayer::Use::Direct) {
        drawInterface(glm::vec2(size), firstInterfaceQuad, firstRun, endRun);
        return;
    }
    if (use == InterfaceLayer::Use::Redraw) drawInterface(glm::vec2(size), firstInterfaceQuad, firstRun, endRun);
    interfaceLayer_->composite(target, size);
}

uint64_t Renderer::backdropSignatureOf(glm::ivec2 size, int firstInterfaceQuad) const {
    FrameSignature signature;
    signature.add(size);
    signature.add(drawList_.clearColor);
    size_t endQuad = static_cast<size_t>(firstInterfaceQuad);
    for (size_t i = 0; i < interface_.backgroundRuns; ++i) {
        const InterfaceRun& run = interface_.runs[i];
        signature.add(run.first);
        signature.add(run.count);
        signature.add(run.clipped);
        signature.add(run.clip);
        endQuad = std::max(endQuad, static_cast<size_t>(firstInterfaceQuad + run.first + run.count));
    }
    const size_t begin = static_cast<size_t>(firstInterfaceQuad) * 4;
    signature.addAll(std::span<const ScreenVertex>(quadVertices_).subspan(begin, endQuad * 4 - begin));
    for (size_t i = 0; i < interface_.backgroundRuns; ++i) {
        const InterfaceRun& run = interface_.runs[i];
        if (run.kind != InterfaceRun::Kind::Shapes) continue;
        addShapes(signature, std::span<const ShapeDraw>(interface_.shapes).subspan(run.first, run.count));
    }
    signature.add(atlas_.generation());
    return signature.value();
}

void Renderer::drawScene(const glm::vec2& size) {
    glDepthRangef(kRoomDepthNear, 1.0f);
    shapes_->draw(roomShapes_, drawList_.view, drawList_.projection, pixelsPerUnit_);
    quads_->draw(0, static_cast<int>(drawList_.particles.size()), size, true);
    glDepthRangef(0.0f, 1.0f);
}

void Renderer::drawInterface(const glm::vec2& size, int firstInterfaceQuad, size_t firstRun, size_t endRun) {
    int slice = 0;
    for (size_t i = firstRun; i < endRun; ++i) {
        const InterfaceRun& run = interface_.runs[i];
        clip(run);
        if (run.kind == InterfaceRun::Kind::Quads) {
            quads_->draw(firstInterfaceQuad + run.first, run.count, size, false);
            continue;
        }
        if (slice == kInterfaceSlices) {
            // Out of slices: the room is drawn already, so the depth buffer may start again.
            keepInsideBound();
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            clip(run);
            slice = 0;
        }
        const float step = kRoomDepthNear / kInterfaceSlices;
        glDepthRangef(kRoomDepthNear - step * static_cast<float>(slice + 1),
                      kRoomDepthNear - step * static_cast<float>(slice));
        ++slice;
        shapes_->draw(std::span<const ShapeDraw>(interface_.shapes).subspan(run.first, run.count), drawList_.view,
                      drawList_.projection, pixelsPerUnit_);
    }
    glDepthRangef(0.0f, 1.0f);
    keepInsideBound();
}

void Renderer::clip(const InterfaceRun& run) {
    if (!run.clipped) {
        keepInsideBound();
        return;
    }
    PixelRect area = run.clip;
    if (bound_) {
        const int x0 = std::max(area.x, bound_->x), y0 = std::max(area.y, bound_->y);
        const int x1 = std::min(area.x + area.width, bound_->x + bound_->width);
        const int y1 = std::min(area.y + area.height, bound_->y + bound_->height);
        area = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
}

void Renderer::keepInsideBound() {
    if (!bound_) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(bound_->x, bound_->y, bound_->width, bound_->height);
}

void Renderer::blit(GLuint from, GLuint to, glm::ivec2 size) { blit(from, to, PixelRect{0, 0, size.x, size.y}); }

void Renderer::blit(GLuint from, GLuint to, const PixelRect& area) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    const int x1 = area.x + area.width, y1 = area.y + area.height;
    glBlitFramebuffer(area.x, area.y, x1, y1, area.x, area.y, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

PixelImage Renderer::readPixels(GLuint framebuffer, glm::ivec2 size) {
    PixelImage image;
    image.width = size.x;
    image.height = size.y;
    std::vector<uint8_t> bottomUp(static_cast<size_t>(size.x) * size.y * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    const size_t row = static_cast<size_t>(size.x) * 4;
    for (int y = 0; y < size.y; ++y)
        std::copy_n(&bottomUp[static_cast<size_t>(size.y - 1 - y) * row], row,
                    &image.rgba[static_cast<size_t>(y) * row]);
    return image;
}

}  // namespace bl
