// A box that picking tests, with a centre and size in its node's local space, tested under the node's full
// world matrix (rotated and non-uniformly scaled parents included). A collider added without a size fits
// itself, the first time it is read, to its node's own shapes, else to its children's shapes (in its local
// space), else to a unit cube.
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

namespace bl {

class FieldReader;
struct Ray;

class BoxCollider : public Cloneable<BoxCollider> {
public:
    BoxCollider();
    BoxCollider(const glm::vec3& center, const glm::vec3& size);
    BoxCollider(const BoxCollider& other);
    BoxCollider& operator=(const BoxCollider&) = delete;
    ~BoxCollider() override;

    std::string_view typeName() const override { return "BoxCollider"; }
    // "center" and "size" as written; a record with neither fits itself like a collider added at run time.
    void readFields(FieldReader& reader);

    const glm::vec3& center() const;
    const glm::vec3& size() const;
    void setCenter(const glm::vec3& center);
    void setSize(const glm::vec3& size);
    Bounds localBounds() const { return Bounds::fromCenterSize(center(), size()); }
    glm::vec3 worldCenter() const;

    // Fits centre and size now (own shapes, else children's shapes, else a unit cube).
    void fitToShapes();

    // Whether the ray (unit direction) enters the box in front of its origin, and at what distance.
    bool raycast(const Ray& ray, float& distance) const;

    // Every collider that exists, in scenes and in asset templates alike; picking filters by scene.
    static const std::vector<BoxCollider*>& all();

private:
    void fitIfNeeded() const;
    void refreshPickCache(const glm::mat4& world) const;

    mutable glm::vec3 center_{0.0f};
    mutable glm::vec3 size_{1.0f};
    mutable bool needsFit_ = true;

    // The box in world terms, derived from the node's matrix it was computed for.
    struct PickCache {
        bool valid = false;
        bool invertible = false;  // a node scaled to nothing cannot be hit
        glm::mat4 nodeWorld{1.0f};
        glm::mat3 worldToLocal{1.0f};
        glm::vec3 worldToLocalOffset{0.0f};
        glm::vec3 worldCenter{0.0f};
        float radius = 0.0f;  // of a sphere around the box, for a quick miss
    };
    mutable PickCache cache_;
    size_t registryIndex_ = 0;
};

}  // namespace bl
