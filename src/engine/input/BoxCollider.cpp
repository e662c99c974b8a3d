/*
 * Keeps a list of every live BoxCollider and tests rays against each box in its node's local
 * space. The box is measured lazily: the getters, the setters and the cache refresh all go through
 * fitIfNeeded. raycast rebuilds its cached inverse and bounding sphere when the node's world
 * matrix differs from the cached one. A changed box would not show in that comparison, so the
 * setters and fitToShapes clear cache_.valid themselves.
 */
#include "engine/input/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/render/Camera.h"
#include "engine/render/Shape.h"
#include "engine/scene/Node.h"

namespace bl {
namespace {

// Never freed: colliders of static scenes may outlive any other static at exit.
std::vector<BoxCollider*>& registry() {
    static auto* colliders = new std::vector<BoxCollider*>();
    return *colliders;
}

glm::mat4 localMatrix(const Node& node) {
    return glm::translate(glm::mat4(1.0f), node.localPosition()) * glm::mat4_cast(node.localRotation()) *
           glm::scale(glm::mat4(1.0f), node.localScale());
}

Bounds ownShapeBounds(const Node& node) {
    Bounds bounds;
    for (const Shape* shape : node.getComponents<Shape>()) bounds.encapsulate(shape->localBounds());
    return bounds;
}

// Shapes of node and everything below it, in the space that toAncestor maps node's local space into.
void encapsulateShapesBelow(const Node& node, const glm::mat4& toAncestor, Bounds& out) {
    out.encapsulate(ownShapeBounds(node).transformed(toAncestor));
    for (size_t i = 0; i < node.childCount(); ++i) {
        const Node& child = *node.child(i);
        encapsulateShapesBelow(child, toAncestor * localMatrix(child), out);
    }
}

// Child matrices start from the child's own transform, so the result is in this node's local space
// and the node's own scale and rotation play no part.
Bounds fittedBounds(const Node& node) {
    Bounds bounds = ownShapeBounds(node);
    if (!bounds.isEmpty()) return bounds;
    for (size_t i = 0; i < node.childCount(); ++i)
        encapsulateShapesBelow(*node.child(i), localMatrix(*node.child(i)), bounds);
    if (!bounds.isEmpty()) return bounds;
    return Bounds::fromCenterSize(glm::vec3(0.0f), glm::vec3(1.0f));
}

}  // namespace

BoxCollider::BoxCollider() {
    registryIndex_ = registry().size();
    registry().push_back(this);
}

BoxCollider::BoxCollider(const glm::vec3& center, const glm::vec3& size) : BoxCollider() {
    setCenter(center);
    setSize(size);
}

// The copy gets its own registry entry and starts with an invalid pick cache.
BoxCollider::BoxCollider(const BoxCollider& other)
    : Cloneable(other), center_(other.center_), size_(other.size_), needsFit_(other.needsFit_) {
    registryIndex_ = registry().size();
    registry().push_back(this);
}

BoxCollider::~BoxCollider() {
    auto& colliders = registry();
    // The last collider fills the gap and learns its new index before the pop, so removal needs no
    // search. With four entries, removing index 1 moves entry 3 there; the order of all()
    // therefore changes.
    colliders[registryIndex_] = colliders.back();
    colliders[registryIndex_]->registryIndex_ = registryIndex_;
    colliders.pop_back();
}

const std::vector<BoxCollider*>& BoxCollider::all() { return registry(); }

void BoxCollider::readFields(FieldReader& reader) {
    reader.read("enabled", enabled_);
    // One field alone is enough to stop the fit; the other then keeps the value it already had.
    if (reader.has("center") || reader.has("size")) needsFit_ = false;
    reader.read("center", center_);
    reader.read("size", size_);
}

const glm::vec3& BoxCollider::center() const {
    fitIfNeeded();
    return center_;
}

const glm::vec3& BoxCollider::size() const {
    fitIfNeeded();
    return size_;
}

void BoxCollider::setCenter(const glm::vec3& center) {
    fitIfNeeded();  // the size keeps its fitted value
    // Without a node nothing was fitted, and a flag left set would let a later read overwrite this
    // centre.
    needsFit_ = false;
    center_ = center;
    cache_.valid = false;
}

void BoxCollider::setSize(const glm::vec3& size) {
    fitIfNeeded();
    needsFit_ = false;
    size_ = size;
    cache_.valid = false;
}

glm::vec3 BoxCollider::worldCenter() const { return node() ? node()->transformPoint(center()) : center(); }

void BoxCollider::fitToShapes() {
    // The flag stays set here, so the fit happens on a later read once there is a node.
    if (!node()) return;
    const Bounds bounds = fittedBounds(*node());
    center_ = bounds.center();
    size_ = bounds.size();
    needsFit_ = false;
    cache_.valid = false;
}

void BoxCollider::fitIfNeeded() const {
    if (needsFit_ && node()) const_cast<BoxCollider*>(this)->fitToShapes();
}

void BoxCollider::refreshPickCache(const glm::mat4& world) const {
    // Must run before valid is set, because a fit clears it.
    fitIfNeeded();
    cache_.valid = true;
    cache_.nodeWorld = world;
    const glm::mat3 linear(world);
    const float determinant = glm::determinant(linear);
    cache_.invertible = std::isfinite(determinant) && std::abs(determinant) > 1e-30f;
    // valid stays true, so a flattened node is not worked out again until its matrix changes.
    if (!cache_.invertible) return;
    cache_.worldToLocal = glm::inverse(linear);
    cache_.worldToLocalOffset = -(cache_.worldToLocal * glm::vec3(world[3]));
    cache_.worldCenter = glm::vec3(world * glm::vec4(center_, 1.0f));
    const glm::vec3 half = glm::abs(size_) * 0.5f;
    // Adding the three half-edge lengths can only overestimate the distance to a corner, even
    // under shear: an unscaled unit cube gives 1.5, its corners lie at about 0.87.
    cache_.radius = glm::length(linear[0] * half.x) + glm::length(linear[1] * half.y) + glm::length(linear[2] * half.z);
}

bool BoxCollider::raycast(const Ray& ray, float& distance) const {
    if (!node()) return false;
    const glm::mat4& world = node()->localToWorld();
    // Bytewise: one vector compare instead of sixteen float compares, on every collider of every pick.
    if (!cache_.valid || std::memcmp(&cache_.nodeWorld, &world, sizeof world) != 0) refreshPickCache(world);
    if (!cache_.invertible) return false;

    // Quick miss: the ray passes outside a sphere around the box, or the box is behind the origin.
    const glm::vec3 toCenter = cache_.worldCenter - ray.origin;
    const float along = glm::dot(toCenter, ray.direction);
    // The small margin keeps rounding from rejecting a ray that just grazes the box.
    const float reach = cache_.radius * 1.0001f + 1e-5f;
    if (along + reach < 0.0f) return false;
    // By Pythagoras this is the squared distance from the centre to the ray's line, which holds
    // only for a unit direction.
    if (glm::dot(toCenter, toCenter) - along * along > reach * reach) return false;

    // Slabs in the box's local space; the ray keeps its parameter, so t is a world distance.
    const glm::vec3 origin = cache_.worldToLocal * ray.origin + cache_.worldToLocalOffset;
    const glm::vec3 direction = cache_.worldToLocal * ray.direction;
    const glm::vec3 half = glm::abs(size_) * 0.5f;
    // Starting at 0 cuts off everything behind the origin; a ray that starts inside the box
    // reports distance 0.
    float enter = 0.0f;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float low = center_[axis] - half[axis];
        const float high = center_[axis] + half[axis];
        // A ray parallel to these faces never crosses them, so it can hit only if it starts
        // between them; this also avoids dividing by almost zero.
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < low || origin[axis] > high) return false;
            continue;
        }
        float t1 = (low - origin[axis]) / direction[axis];
        float t2 = (high - origin[axis]) / direction[axis];
        // A ray running towards negative values meets the high face first.
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    // For a unit cube at the origin and a ray from z = -5 along +z, the z faces give 4.5 and 5.5,
    // so the distance is 4.5. On a miss distance is left untouched.
    distance = enter;
    return true;
}

}  // namespace bl
