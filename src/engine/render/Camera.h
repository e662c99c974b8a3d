// The orthographic camera: looks along its own +z; maps world points to screen pixels (origin at the
// bottom left, y up) and screen pixels to picking rays. The size is half the visible height.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace bl {

class FieldReader;

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;
};

class Camera : public Cloneable<Camera> {
public:
    std::string_view typeName() const override { return "Camera"; }
    void readFields(FieldReader& reader);

    float orthographicSize = 5.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    int cullingMask = -1;  // bit n set: layer n is drawn; -1 all
    glm::vec4 backgroundColor{0.08f, 0.08f, 0.1f, 1.0f};

    // The screen the camera draws to, in pixels; kept current by the engine from the platform.
    glm::ivec2 pixelSize() const;
    int pixelWidth() const { return pixelSize().x; }
    int pixelHeight() const { return pixelSize().y; }
    float aspect() const;
    // Overrides the platform's screen size (tests, offscreen captures); (0, 0) to follow the platform.
    void setPixelSizeOverride(glm::ivec2 size) { pixelOverride_ = size; }

    bool drawsLayer(int layer) const { return cullingMask == -1 || (cullingMask >> layer) & 1; }

    // x, y in pixels; z is the distance in front of the camera along its view direction.
    glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;
    // A ray from the near plane through the pixel, along the view direction.
    Ray screenPointToRay(const glm::vec2& pixel) const;

    // Column-major matrices for renderers: view (world → camera) and an orthographic projection
    // that maps camera space to GL clip space (depth grows away from the camera).
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;

    // The camera on the node named "MainCamera", or the first camera in the scene.
    static Camera* main();

private:
    glm::ivec2 pixelOverride_{0, 0};
};

}  // namespace bl
