// Draws shapes as instanced unit primitives: one draw per primitive kind for the solid ones, then the see-through ones
// from far to near. Flat shading: one key light and a soft sky/ground ambient, both fixed to the camera so every view
// of a room is lit alike. Depth testing is on; the caller picks the depth range.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/DrawList.h"
#include "platform/sdl/render/Gl.h"
#include "platform/sdl/render/ShaderProgram.h"

namespace bl {

class ShapeRenderer {
public:
    static std::unique_ptr<ShapeRenderer> create(std::string& error);
    ~ShapeRenderer();
    ShapeRenderer(const ShapeRenderer&) = delete;
    ShapeRenderer& operator=(const ShapeRenderer&) = delete;

    // pixelsPerUnit: how many pixels one world unit covers (picks the facets of round shapes).
    void draw(std::span<const ShapeDraw> shapes, const glm::mat4& view, const glm::mat4& projection,
              float pixelsPerUnit);

private:
    static constexpr int kKinds = 6;
    static constexpr int kDetails = 2;
    struct Mesh {
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
        bool closed = true;
    };
    // How one shape sorts: solid ones by kind and handedness, near to far (fewer hidden pixels shaded); see-through
    // ones after them, far to near (they blend over what is behind).
    struct Order {
        int shape;
        bool seeThrough;
        int kind;
        int detail;
        bool mirrored;
        float depth;
    };
    // One run of instances drawn by a single call.
    struct Run {
        int kind;
        int detail;
        bool mirrored;
        int first;
        int count;
    };

    ShapeRenderer() = default;
    bool setUp(std::string& error);
    void sortForDrawing(std::span<const ShapeDraw> shapes, const glm::mat4& view, float pixelsPerUnit);
    void upload(std::span<const ShapeDraw> shapes, const glm::mat3& viewRotation);
    void groupIntoRuns();
    void drawRun(const Run& run);

    std::unique_ptr<ShaderProgram> program_;
    GLint viewProjection_ = -1;
    std::array<std::array<Mesh, kDetails>, kKinds> meshes_{};
    GLuint instanceBuffer_ = 0;
    size_t instanceCapacity_ = 0;
    std::vector<float> instanceData_;
    std::vector<Order> order_;
    std::vector<Run> runs_;
};

}  // namespace bl
