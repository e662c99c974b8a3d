// Canvas scaling and placement in front of the main camera.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace bl {
namespace {

// Converts between screen pixels, canvas units and world units, and keeps the canvas node in front
// of the main camera. scaleFactor() yields pixels per canvas unit, size() and
// worldUnitsPerCanvasUnit() build on it, and place() turns the latter into the node's scale. The
// cached camera_ supplies the pixel size, with the platform's screen and then the reference
// resolution standing in when there is no camera.
constexpr float kPlacementTolerance = 1e-5f;  // relative

// The tolerance grows with b but has a floor: at 100 it is 0.001, at 0.5 it stays 0.00001.
bool nearlyEqual(const glm::vec3& a, const glm::vec3& b) {
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(a[axis] - b[axis]) > kPlacementTolerance * std::max(1.0f, std::abs(b[axis]))) return false;
    return true;
}

}  // namespace

void Canvas::readFields(FieldReader& reader) {
    reader.read("referenceResolution", referenceResolution);
    reader.read("matchWidthOrHeight", matchWidthOrHeight);
    reader.read("planeDistance", planeDistance);
    reader.read("sortOrder", sortOrder);
    reader.read("nearObjectsAbove", nearObjectsAbove);
    reader.readEnum("renderMode", renderMode, {{"Camera", RenderMode::Camera}, {"World", RenderMode::World}});
}

bool Canvas::isRootCanvas() const {
    // The walk starts at the parent, so the canvas does not count itself; without a node it is a
    // root.
    for (const Node* n = node() ? node()->parent() : nullptr; n; n = n->parent())
        if (const auto* above = n->getComponent<Canvas>(); above && above->enabled()) return false;
    return true;
}

bool Canvas::drivesItsNode() const { return enabled() && renderMode == RenderMode::Camera && isRootCanvas(); }

glm::vec2 Canvas::screenPixels() const {
    if (const Camera* camera = camera_.get()) return glm::vec2(camera->pixelSize());
    if (Engine* engine = Engine::currentOrNull()) return glm::vec2(engine->platform().screenSize());
    return referenceResolution;
}

float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::World) return 1.0f;
    const glm::vec2 screen = screenPixels();
    // Keeps zero sizes out of the logarithms, and a zero factor out of the division in size().
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    // For a 3840 × 1080 screen and a 1920 × 1080 reference the logs are 1 and 0: matching width
    // gives 2, height 1, and halfway about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
}

glm::vec2 Canvas::size() const {
    if (renderMode == RenderMode::World) {
        const auto* rect = node() ? node()->getComponent<RectTransform>() : nullptr;
        return rect ? rect->sizeDelta() : referenceResolution;
    }
    return screenPixels() / scaleFactor();
}

float Canvas::worldUnitsPerCanvasUnit() const {
    const Camera* camera = camera_.get();
    if (renderMode == RenderMode::World || !camera || camera->pixelHeight() <= 0) return 1.0f;
    // Twice orthographicSize spans the pixel height: 5 over 1000 pixels is 0.01 world units per
    // pixel, or 0.02 per canvas unit at a scale factor of 2.
    const float worldPerPixel = 2.0f * camera->orthographicSize / static_cast<float>(camera->pixelHeight());
    return worldPerPixel * scaleFactor();
}

void Canvas::place() {
    const Camera* camera = camera_.get();
    Node* n = node();
    if (!camera || !n || !drivesItsNode()) return;
    const Node& eye = *camera->node();
    const glm::vec3 position = eye.position() + eye.rotation() * glm::vec3(0.0f, 0.0f, planeDistance);
    // Written only when they change: each write makes the whole interface recompute its world matrices.
    if (!nearlyEqual(n->position(), position)) n->setPosition(position);
    const glm::quat rotation = eye.rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value; it is 1 when
    // both agree.
    if (std::abs(glm::dot(n->rotation(), rotation)) < 1.0f - kPlacementTolerance) n->setRotation(rotation);
    const glm::vec3 parentScale = n->parent() ? n->parent()->lossyScale() : glm::vec3(1.0f);
    glm::vec3 scale(worldUnitsPerCanvasUnit());
    // Dividing by the parent's scale cancels it: 0.02 under a parent scaled by 2 becomes 0.01. A
    // zero axis is left undivided.
    for (int axis = 0; axis < 3; ++axis)
        if (parentScale[axis] != 0.0f) scale[axis] /= parentScale[axis];
    if (!nearlyEqual(n->localScale(), scale)) n->setLocalScale(scale);
}

void Canvas::OnEnable() {
    if (Engine* engine = Engine::currentOrNull()) engine->ui().addCanvas(this);
}

void Canvas::OnDisable() {
    if (Engine* engine = Engine::currentOrNull()) engine->ui().removeCanvas(this);
}

}  // namespace bl
