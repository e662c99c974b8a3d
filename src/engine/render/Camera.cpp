/*
 * Turns a camera's settings and its node's placement into matrices, screen pixels and picking
 * rays. The projection and both point conversions take their width from aspect(), which follows
 * pixelSize(), so a new screen size or override reaches them all on the next call. The view matrix
 * and the conversions dereference node(), so the camera must sit on a node. Separately, main()
 * looks up the scene's camera and remembers it between calls.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace bl {

void Camera::readFields(FieldReader& reader) {
    reader.read("enabled", enabled_);
    reader.read("orthographicSize", orthographicSize);
    reader.read("nearClip", nearClip);
    reader.read("farClip", farClip);
    reader.read("cullingMask", cullingMask);
    reader.read("backgroundColor", backgroundColor);
}

glm::ivec2 Camera::pixelSize() const {
    // Both sides must be positive for the override to count: (1920, 0) is ignored just like (0,
    // 0).
    if (pixelOverride_.x > 0 && pixelOverride_.y > 0) return pixelOverride_;
    if (Engine* engine = Engine::currentOrNull()) return engine->platform().screenSize();
    return {1280, 720};
}

float Camera::aspect() const {
    const glm::ivec2 size = pixelSize();
    // A zero height, as a screen without area may report, gives 1 instead of a division by zero.
    return size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1.0f;
}

glm::mat4 Camera::viewMatrix() const {
    // World → camera: undo the camera node's placement (scale ignored).
    const glm::quat r = node()->rotation();
    glm::mat4 m = glm::mat4_cast(glm::inverse(r));
    // The inverse rotation is applied to the negated position because a world point is first
    // moved, then turned: R⁻¹ × (p − position).
    m[3] = glm::vec4(glm::inverse(r) * -node()->position(), 1.0f);
    return m;
}

glm::mat4 Camera::projectionMatrix() const {
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    glm::mat4 p(1.0f);
    p[0][0] = 1.0f / halfWidth;
    p[1][1] = 1.0f / halfHeight;
    // Camera-space z in [near, far] → clip z in [-1, 1], nearer is smaller.
    p[2][2] = 2.0f / (farClip - nearClip);
    // With near 0.3 and far 1000, z = 0.3 gives (0.6 − 1000.3) / 999.7 = −1.
    p[3][2] = -(farClip + nearClip) / (farClip - nearClip);
    return p;
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 local = glm::inverse(node()->rotation()) * (world - node()->position());
    const glm::ivec2 size = pixelSize();
    const float halfWidth = orthographicSize * aspect();
    // With size 5 on 1280×720, halfWidth is about 8.89: local.x = 0 lands on pixel 640, and 4.44
    // on about 960.
    return {(local.x / halfWidth + 1.0f) * 0.5f * static_cast<float>(size.x),
            (local.y / orthographicSize + 1.0f) * 0.5f * static_cast<float>(size.y), local.z};
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screen) const {
    const glm::ivec2 size = pixelSize();
    const float halfWidth = orthographicSize * aspect();
    const glm::vec3 local{(screen.x / static_cast<float>(size.x) * 2.0f - 1.0f) * halfWidth,
                          (screen.y / static_cast<float>(size.y) * 2.0f - 1.0f) * orthographicSize, screen.z};
    return node()->position() + node()->rotation() * local;
}

Ray Camera::screenPointToRay(const glm::vec2& pixel) const {
    // The projection is orthographic, so pixels differ only in the ray's origin; the direction is
    // the same for the whole screen.
    return {screenToWorldPoint({pixel.x, pixel.y, nearClip}), node()->rotation() * glm::vec3(0, 0, 1)};
}

Camera* Camera::main() {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return nullptr;
    // Picking asks for the camera on every touch; a search by name walks the whole scene, so the last
    // answer is kept while it is still the camera on a node of that name in this scene.
    static Handle<Camera> remembered;
    if (Camera* c = remembered.get())
        if (c->node() && c->node()->scene() == &engine->scene() && c->node()->name() == "MainCamera" &&
            c->node()->getComponent<Camera>() == c)
            return c;
    if (Node* n = engine->scene().find("MainCamera"))
        if (auto* c = n->getComponent<Camera>()) {
            // Only a camera found by name is remembered. The fallback below would fail the name
            // check above, so it is searched for again on each call.
            remembered = c;
            return c;
        }
    return engine->scene().root().getComponentInChildren<Camera>(false);
}

}  // namespace bl
