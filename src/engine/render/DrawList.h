// What one camera sees this frame, flattened for a renderer: every drawn shape with its world matrix and
// colour, every live particle, and the camera's image effects. Items come in hierarchy order (parents
// before children, siblings in order), so interface canvases keep their draw order; only nodes active in
// the hierarchy on layers the camera's mask shows are listed.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Shape.h"

namespace bl {

class Camera;
class Node;
class Scene;

struct ShapeDraw {
    const Node* node = nullptr;
    ShapeKind kind = ShapeKind::Box;
    glm::mat4 world{1.0f};  // places the unit primitive: node world × offset × size
    glm::vec4 color{1.0f};
    bool unlit = false;
    int layer = 0;
};

struct ParticleDraw {
    glm::vec3 position{0.0f};  // world
    float size = 0.1f;         // world units
    glm::vec4 color{1.0f};
    int layer = 0;
};

struct ImageEffects {
    bool bloom = false;
    float bloomIntensity = 0.0f;
    float bloomThreshold = 1.0f;
    bool glitch = false;
    float glitchIntensity = 0.0f;
    float glitchFlipIntensity = 0.0f;
    float glitchColorIntensity = 0.0f;
};

struct DrawList {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<ShapeDraw> shapes;
    std::vector<ParticleDraw> particles;
    ImageEffects effects;
};

// Fills list (kept allocations are reused) with what camera sees in scene.
void buildDrawList(const Scene& scene, const Camera& camera, DrawList& list);
DrawList buildDrawList(const Scene& scene, const Camera& camera);

}  // namespace bl
