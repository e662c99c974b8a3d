// Walks every active root canvas of a scene in draw order (parents before children, children in order) and flattens
// what it shows into an InterfaceFrame: pictures by their sprite style, text glyph by glyph from the atlas (snapped to
// whole pixels where the label is upright, so it stays crisp), 3D shapes under interface rectangles, and particles.
// Group alpha multiplies everything below a group; the camera's layer mask applies per object; scroll view content is
// clipped to its viewport. No GL here.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/sdl/render/InterfaceFrame.h"
#include "platform/sdl/render/ScreenMapping.h"

namespace bl {

class Camera;
class GlyphAtlas;
class Image;
class Node;
class ParticleEmitter;
class Scene;
class Shape;
class Text;
class UiSystem;

class InterfaceBuilder {
public:
    explicit InterfaceBuilder(GlyphAtlas& atlas) : atlas_(atlas) {}

    void build(const Scene& scene, const UiSystem& ui, const Camera& camera, const ScreenMapping& mapping,
               InterfaceFrame& out);

private:
    // A node's local plane on screen: pixel = origin + x * axisX + y * axisY for local (x, y).
    struct Plane {
        glm::vec2 origin, axisX, axisY;
        glm::vec2 at(glm::vec2 local) const { return origin + local.x * axisX + local.y * axisY; }
        float pixelsPerUnit() const;
        // Unrotated, unmirrored and evenly scaled: drawn snapped to whole pixels.
        bool isUpright() const;
    };
    struct Branch {
        float alpha = 1.0f;
        bool clipped = false;
        PixelRect clip;
    };

    void visit(const Node& node, Branch branch);
    Plane planeOf(const Node& node) const;
    void addImage(const Node& node, const Image& image, const Branch& branch);
    void addText(const Node& node, const Text& text, const Branch& branch);
    void addShape(const Node& node, const Shape& shape, const Branch& branch);
    void addParticles(const Node& node, const ParticleEmitter& emitter, const Branch& branch);
    void addGlyphQuad(const std::array<glm::vec2, 4>& corners, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color,
                      const Branch& branch);
    // The open run of this kind and clip, or a new one after it.
    InterfaceRun& runFor(InterfaceRun::Kind kind, const Branch& branch);
    PixelRect screenBox(const Node& node) const;

    GlyphAtlas& atlas_;
    const Camera* camera_ = nullptr;
    ScreenMapping mapping_;
    InterfaceFrame* out_ = nullptr;
    // Viewports of scroll views met on the way down, and the clip their children get.
    std::vector<std::pair<const Node*, PixelRect>> viewportClips_;
    // The canvas child the near room objects show above, if a canvas names one.
    const Node* nearObjectsMarker_ = nullptr;
};

}  // namespace bl
