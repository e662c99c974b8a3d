/*
 * Flattens the canvases of one scene into a frame of runs, each a stretch of quads or shapes that
 * share a kind and a clip. build sets the camera, mapping and output that the other methods read,
 * then visit walks each canvas depth first, a node's own components before its children, so later
 * entries lie on top. Opacity and clip travel down the tree in a Branch passed by value, so
 * siblings do not affect each other. The add methods turn components into screen pixels, except
 * shapes, which keep their world matrix, and runFor decides whether an entry extends the last run.
 */
#include "platform/sdl/render/InterfaceBuilder.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Utf.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Shape.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "platform/sdl/render/GlyphAtlas.h"
#include "platform/sdl/render/QuadWriter.h"
#include "platform/sdl/render/SpriteStyle.h"

namespace bl {
namespace {

constexpr float kInvisible = 1.0f / 512.0f;
constexpr float kSmallestGlyphPixels = 2.0f;  // smaller text is not drawn at all
constexpr float kUprightTolerance = 1e-4f;

// Rectangles that do not meet give a size of 0, never a negative one: spans 0 to 10 and 20 to 30
// give x 20 and width 0.
PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

// The root of the area that one local unit square covers on screen, so axes of 2 and 8 pixels at
// right angles give 4. The absolute value lets mirrored planes count too; a plane seen edge on
// gives 0.
float InterfaceBuilder::Plane::pixelsPerUnit() const {
    return std::sqrt(std::abs(axisX.x * axisY.y - axisX.y * axisY.x));
}

// True only without rotation, skew, mirroring or unequal scale, which is when glyph bitmaps can be
// set on whole pixels. The tolerance grows with the scale, so it means the same at any size.
bool InterfaceBuilder::Plane::isUpright() const {
    const float scale = axisX.x;
    return scale > 0.0f && std::abs(axisX.y) <= kUprightTolerance * scale &&
           std::abs(axisY.x) <= kUprightTolerance * scale && std::abs(axisY.y - scale) <= kUprightTolerance * scale;
}

void InterfaceBuilder::build(const Scene& scene, const UiSystem& ui, const Camera& camera, const ScreenMapping& mapping,
                             InterfaceFrame& out) {
    out.clear();
    camera_ = &camera;
    mapping_ = mapping;
    out_ = &out;
    viewportClips_.clear();
    for (const Canvas* canvas : ui.canvasesInDrawOrder()) {
        const Node* root = canvas->node();
        if (!root || root->scene() != &scene) continue;
        out.canvasRoots.push_back(root);
        nearObjectsMarker_ = nullptr;
        // Only direct children of the canvas root are searched and the first match wins. Once a
        // run has been recorded, later canvases are not asked.
        if (!canvas->nearObjectsAbove.empty() && out.nearObjectsRun == InterfaceFrame::kAfterAllRuns)
            for (size_t i = 0; i < root->childCount() && !nearObjectsMarker_; ++i)
                if (root->child(i)->name() == canvas->nearObjectsAbove) nearObjectsMarker_ = root->child(i);
        visit(*root, Branch{});
        // Moves the mark behind everything built so far, so it ends after the last canvas with a
        // negative sort order.
        if (canvas->sortOrder < 0) out.backgroundRuns = out.runs.size();
    }
    out_ = nullptr;
}

// Maps the local origin and the ends of both unit axes to the screen. Keeping the differences
// makes the axes pixels per local unit, with rotation and scale in them; this describes the whole
// plane only while the mapping has no perspective.
InterfaceBuilder::Plane InterfaceBuilder::planeOf(const Node& node) const {
    const glm::mat4& world = node.localToWorld();
    const glm::vec2 origin(mapping_.toScreen(glm::vec3(world[3])));
    const glm::vec2 x(mapping_.toScreen(glm::vec3(world * glm::vec4(1, 0, 0, 1))));
    const glm::vec2 y(mapping_.toScreen(glm::vec3(world * glm::vec4(0, 1, 0, 1))));
    return {origin, x - origin, y - origin};
}

// The upright box around all four corners, so a rotated node gets a box larger than itself. A node
// without a RectTransform gives an empty one.
PixelRect InterfaceBuilder::screenBox(const Node& node) const {
    const auto* rect = node.getComponent<RectTransform>();
    if (!rect) return {};
    const Rect r = rect->rect();
    const Plane plane = planeOf(node);
    glm::vec2 low(1e30f), high(-1e30f);
    for (glm::vec2 corner : {r.min, glm::vec2(r.max().x, r.min.y), r.max(), glm::vec2(r.min.x, r.max().y)}) {
        const glm::vec2 p = plane.at(corner);
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // The edges are rounded, not the size, so boxes that share an edge still meet: 10.4 to 20.6
    // becomes 10 to 21, width 11.
    const glm::ivec2 from(glm::round(low)), to(glm::round(high));
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

void InterfaceBuilder::visit(const Node& node, Branch branch) {
    if (!node.activeInHierarchy()) return;
    for (const CanvasGroup* group : node.getComponents<CanvasGroup>())
        if (group->enabled()) branch.alpha *= group->alpha();
    // Opacity is only multiplied by group values on the way down, so the whole subtree is dropped
    // here.
    if (branch.alpha <= kInvisible) return;

    // The layer decides only about this node's own components; its children are visited either way
    // and tested by their own layers.
    if (camera_->drawsLayer(node.layer())) {
        for (const auto& component : node.components()) {
            if (!component->enabled()) continue;
            const Component* c = component.get();
            if (auto* image = dynamic_cast<const Image*>(c))
                addImage(node, *image, branch);
            else if (auto* text = dynamic_cast<const Text*>(c))
                addText(node, *text, branch);
            else if (auto* shape = dynamic_cast<const Shape*>(c))
                addShape(node, *shape, branch);
            else if (auto* emitter = dynamic_cast<const ParticleEmitter*>(c))
                addParticles(node, *emitter, branch);
        }
    }

    // A scroll view shows its content only inside its viewport.
    if (const auto* scroll = node.getComponent<ScrollView>(); scroll && scroll->enabled())
        if (const Node* viewport = scroll->viewport()) {
            PixelRect clip = screenBox(*viewport);
            // A scroll view inside another must not show beyond the outer viewport. The result is
            // kept until the walk reaches the viewport node further down.
            if (branch.clipped) clip = intersect(branch.clip, clip);
            viewportClips_.emplace_back(viewport, clip);
        }
    Branch children = branch;
    for (const auto& [viewport, clip] : viewportClips_)
        if (viewport == &node) {
            // Applies to the viewport's children, not to its own components. The stored clip
            // already includes the one around the scroll view, so it can replace the branch's.
            children.clipped = true;
            children.clip = clip;
        }
    for (size_t i = 0; i < node.childCount(); ++i) {
        visit(*node.child(i), children);
        // Set once the child's whole subtree is in the runs. An inactive child adds nothing but
        // still marks the place, because visit simply returns.
        if (node.child(i) == nearObjectsMarker_) out_->nearObjectsRun = out_->runs.size();
    }
}

// Must be called before the quad or shape is appended, because a new run starts at the present end
// of its list; the caller then raises count for each entry. The reference holds only until the
// next run is added.
InterfaceRun& InterfaceBuilder::runFor(InterfaceRun::Kind kind, const Branch& branch) {
    std::vector<InterfaceRun>& runs = out_->runs;
    // Never merge into the backdrop's runs (drawn before the room) nor across the near objects' place.
    if (runs.size() > out_->backgroundRuns && runs.size() != out_->nearObjectsRun) {
        InterfaceRun& last = runs.back();
        if (last.kind == kind && last.clipped == branch.clipped && (!branch.clipped || last.clip == branch.clip))
            return last;
    }
    const int first = kind == InterfaceRun::Kind::Quads ? out_->quadCount() : static_cast<int>(out_->shapes.size());
    runs.push_back({kind, first, 0, branch.clipped, branch.clip});
    return runs.back();
}

void InterfaceBuilder::addImage(const Node& node, const Image& image, const Branch& branch) {
    const auto* rect = node.getComponent<RectTransform>();
    glm::vec4 color = image.color;
    color.a *= branch.alpha;
    if (!rect || color.a <= kInvisible) return;
    const Rect r = rect->rect();
    const Plane plane = planeOf(node);
    const std::array<glm::vec2, 4> corners{plane.at(r.min), plane.at({r.max().x, r.min.y}), plane.at(r.max()),
                                           plane.at({r.min.x, r.max().y})};
    // Half the size in pixels, each side by its own axis, so unequal scaling is respected. Below
    // 0.25, that is half a pixel across, the image is skipped.
    const glm::vec2 half = r.size * 0.5f * glm::vec2(glm::length(plane.axisX), glm::length(plane.axisY));
    if (half.x < 0.25f || half.y < 0.25f) return;
    const SpriteStyle style = SpriteStyle::forSprite(image.sprite);
    const float unit = plane.pixelsPerUnit();
    // Held to the shorter half side: a radius of 20 pixels on a box of 30 by 100 becomes 15.
    const float radius = std::min(style.cornerRadius * unit, std::min(half.x, half.y));
    InterfaceRun& run = runFor(InterfaceRun::Kind::Quads, branch);
    QuadWriter(out_->vertices).picture(corners, half, radius, style.thickness * unit, style.pattern, color);
    ++run.count;
}

void InterfaceBuilder::addText(const Node& node, const Text& text, const Branch& branch) {
    glm::vec4 color = text.color;
    color.a *= branch.alpha;
    if (color.a <= kInvisible || text.text().empty()) return;
    const Plane plane = planeOf(node);
    const float unit = plane.pixelsPerUnit();
    const float pixelSize = text.drawnFontSize() * unit;
    if (unit <= 0.0f || pixelSize < kSmallestGlyphPixels) return;
    const int glyphPixels = std::clamp(static_cast<int>(std::lround(pixelSize)), 1, GlyphAtlas::kMaxPixelSize);
    // Bitmaps at the largest size may stand for bigger text, so they are never snapped. Text of
    // 300 pixels uses the 192 bitmap stretched by 1.5625.
    const bool snapped = plane.isUpright() && glyphPixels < GlyphAtlas::kMaxPixelSize;
    // Bitmaps drawn at the size they were made for when snapped, else stretched to the exact size.
    const float bitmapScale = snapped ? 1.0f : pixelSize / static_cast<float>(glyphPixels);
    // Directions for pen distances already in pixels; unit is above 0 here, so the division holds.
    const glm::vec2 alongX = plane.axisX / unit, alongY = plane.axisY / unit;

    const auto* rect = node.getComponent<RectTransform>();
    const Rect area = rect ? rect->rect() : Rect{};
    const Font& font = text.font();
    const TextLayout& layout = text.layout();
    const std::string_view chars = text.text();
    for (size_t line = 0; line < layout.lineCount(); ++line) {
        const TextLine& span = layout.lines()[line];
        glm::vec2 origin = plane.at(layout.baselineStart(line, area, text.alignment));
        if (snapped) origin = glm::round(origin);
        float pen = 0.0f;
        char32_t previous = 0;
        // Cut at the line's end but not at its start, so pos stays an index into the whole text
        // and decoding cannot run into the next line.
        const std::string_view lineChars = chars.substr(0, span.end);
        for (size_t pos = span.begin; pos < span.end;) {
            // Decoding moves pos forward; the loop has no step of its own.
            char32_t c = decodeUtf8(lineChars, pos);
            if (c == '\t') c = ' ';
            // Other control characters take no width and leave previous alone, so kerning joins
            // the characters on either side.
            if (c < 0x20) continue;
            if (previous) pen += font.kerning(previous, c, pixelSize);
            const AtlasGlyph glyph = atlas_.glyph(font, c, glyphPixels);
            if (glyph.width > 0) {
                std::array<glm::vec2, 4> corners;
                if (snapped) {
                    // Only the drawn position is rounded while pen keeps its fraction, so errors
                    // do not add up: advances of 7.4 put glyphs at 0, 7, 15 and 22.
                    const glm::vec2 low(std::round(origin.x + pen) + static_cast<float>(glyph.left),
                                        origin.y + static_cast<float>(glyph.top - glyph.height));
                    const glm::vec2 size(static_cast<float>(glyph.width), static_cast<float>(glyph.height));
                    corners = {low, low + glm::vec2(size.x, 0), low + size, low + glm::vec2(0, size.y)};
                } else {
                    const float x0 = pen + static_cast<float>(glyph.left) * bitmapScale;
                    const float x1 = x0 + static_cast<float>(glyph.width) * bitmapScale;
                    const float y1 = static_cast<float>(glyph.top) * bitmapScale;
                    // The y axis points up and top is measured from the baseline, so the lower
                    // edge is top less the height, below 0 for descenders.
                    const float y0 = y1 - static_cast<float>(glyph.height) * bitmapScale;
                    auto at = [&](float x, float y) { return origin + x * alongX + y * alongY; };
                    corners = {at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)};
                }
                addGlyphQuad(corners, glyph.uvMin, glyph.uvMax, color, branch);
            }
            pen += font.advance(c, pixelSize);
            previous = c;
        }
    }
}

void InterfaceBuilder::addGlyphQuad(const std::array<glm::vec2, 4>& corners, glm::vec2 uvMin, glm::vec2 uvMax,
                                    glm::vec4 color, const Branch& branch) {
    InterfaceRun& run = runFor(InterfaceRun::Kind::Quads, branch);
    QuadWriter(out_->vertices).glyph(corners, uvMin, uvMax, color);
    ++run.count;
}

void InterfaceBuilder::addShape(const Node& node, const Shape& shape, const Branch& branch) {
    glm::vec4 color = shape.color;
    color.a *= branch.alpha;
    if (color.a <= kInvisible) return;
    InterfaceRun& run = runFor(InterfaceRun::Kind::Shapes, branch);
    // The entry keeps the node's address, so the node must outlive the frame's use of it.
    out_->shapes.push_back(
        {&node, shape.kind, node.localToWorld() * shape.localMatrix(), color, shape.unlit, node.layer()});
    ++run.count;
}

void InterfaceBuilder::addParticles(const Node& node, const ParticleEmitter& emitter, const Branch& branch) {
    const glm::mat4& world = node.localToWorld();
    // Scaled by the length of the node's x axis alone: size 0.2 at scale 1 and 100 pixels per unit
    // gives 10.
    const float radius = 0.5f * emitter.size * glm::length(glm::vec3(world[0])) * mapping_.pixelsPerWorldUnit();
    glm::vec4 color = emitter.color;
    color.a *= branch.alpha;
    if (radius < 0.25f || color.a <= kInvisible) return;
    // Checked before runFor, which would otherwise leave a run with no quads in it.
    if (emitter.particles().empty()) return;
    InterfaceRun& run = runFor(InterfaceRun::Kind::Quads, branch);
    QuadWriter quads(out_->vertices);
    for (const Particle& particle : emitter.particles()) {
        const glm::vec3 screen = mapping_.toScreen(glm::vec3(world * glm::vec4(particle.position, 1.0f)));
        quads.dot(glm::vec2(screen), 0.0f, radius, color);
        ++run.count;
    }
}

}  // namespace bl
