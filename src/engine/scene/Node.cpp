/*
 * Runs the node tree: parents own their children, and the code here moves nodes between parents,
 * keeps their active flags and turns local transforms into world ones. World matrices are cached
 * and worked out when asked for; a transform change marks the node and those below it dirty.
 * Activity changes go through the scene for a node that is in one and not dormant; otherwise only
 * the flags change. Code that alters the tree or its components also calls noteStructureChange().
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Euler.h"
#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

namespace bl {

bool Component::isActiveAndEnabled() const { return enabled_ && node_ && node_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
    // Setting the same value again does not count as a change.
    if (enabled_ != enabled) Node::noteStructureChange();
    enabled_ = enabled;
}

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    noteStructureChange();  // a new node may be made at this address
    // Children first, so handles to them are gone before this node's are.
    children_.clear();
    // Cleared by hand so that components go while the node's other members still exist.
    components_.clear();
}

void Node::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    noteStructureChange();
    refreshActiveInHierarchy();
}

void Node::refreshActiveInHierarchy() {
    // The walk further down needs a parent to be visited before its children, as each node reads
    // its parent's flag.
    if (scene_ && !dormant_) {
        scene_->activityChanged(*this);
        return;
    }
    // Outside a scene only the flags follow; no hooks run.
    forEachInTree(
        [](Node& n) { n.activeInHierarchy_ = n.activeSelf_ && (!n.parent_ || n.parent_->activeInHierarchy_); });
}

int Node::siblingIndex() const {
    if (!parent_) return 0;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const int from = siblingIndex();
    // With three siblings an index of 9 becomes 2, and -1 becomes 0.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == index) return;
    noteStructureChange();
    auto self = std::move(siblings[from]);
    // index is the place in the finished list: moving A to 2 in A B C D first leaves B C D, then
    // gives B C A D.
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + index, std::move(self));
}

void Node::setAsLastSibling() {
    if (parent_) setSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

// Ownership passes to the caller, and dropping the result destroys the node with its subtree. A
// node without a parent gives null, as its owner is elsewhere.
std::unique_ptr<Node> Node::detach() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    // scene_ and the cached matrix keep their old values here; setParent() brings them up to date
    // after attaching.
    parent_ = nullptr;
    noteStructureChange();
    return self;
}

void Node::setSceneRecursive(Scene* scene) {
    forEachInTree([scene](Node& n) { n.scene_ = scene; });
}

void Node::setParent(Node* newParent, bool worldPositionStays) {
    if (!newParent) {
        if (!scene_) {
            Log::error("setParent(nullptr) on a node outside the scene: " + name_);
            return;
        }
        // Null stands for the top level, which is the scene's root.
        newParent = &scene_->root();
    }
    if (newParent == parent_) return;
    // Also refuses making a node its own parent. Without this check the subtree would own itself
    // and drop out of the tree.
    if (newParent->isChildOf(this)) {
        Log::error("A node cannot become a child of its own descendant: " + name_);
        return;
    }
    if (!parent_) {
        Log::error("A node without a parent is owned elsewhere and cannot be moved: " + name_);
        return;
    }
    // Read while the old parent is still attached, since all three are worked out through parent_.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();

    std::unique_ptr<Node> self = detach();
    newParent->children_.push_back(std::move(self));
    parent_ = newParent;
    noteStructureChange();
    if (scene_ != newParent->scene_) setSceneRecursive(newParent->scene_);
    dormant_ = dormant_ || newParent->dormant_;
    markTransformDirty();
    // When false, the local values stay and the node lands wherever the new parent puts them.
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        // World scale 2 under a parent of scale 4 becomes local 0.5. On an axis where the parent's
        // scale is 0 there is nothing to divide by, so the world value is taken as it is.
        const glm::vec3 parentScale = newParent->lossyScale();
        auto safeDivide = [](float a, float b) { return b == 0.0f ? a : a / b; };
        setLocalScale({safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                       safeDivide(worldScale.z, parentScale.z)});
    }
    refreshActiveInHierarchy();
}

// The search starts at the node itself, so a node counts as its own child.
bool Node::isChildOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

Node* Node::findChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Node* Node::findDescendant(std::string_view name) const {
    // Goes depth first: a match deep under the first child is returned before a match that is
    // itself the second child.
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (Node* found = c->findDescendant(name)) return found;
    }
    return nullptr;
}

Node* Node::findPath(std::string_view path) const {
    const Node* current = this;
    size_t start = 0;
    // Panel/Title looks for Panel among the children, then for Title directly under it. After a
    // trailing slash start equals the length, which leaves one empty segment to look up as a name.
    while (current && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view segment =
            path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        current = current->findChild(segment);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return const_cast<Node*>(current);
}

std::string Node::path() const {
    std::string result = name_;
    // The scene's root is left out, which gives the form that findPath() takes when called on the
    // root.
    for (const Node* n = parent_; n && !(n->scene_ && n == &n->scene_->root()); n = n->parent_)
        result = n->name_ + "/" + result;
    return result;
}

Node* Node::createChild(std::string name) { return adoptChild(std::make_unique<Node>(std::move(name))); }

Node* Node::adoptChild(std::unique_ptr<Node> child) {
    // Taken first, as child is empty after the move.
    Node* adopted = child.get();
    adopted->parent_ = this;
    children_.push_back(std::move(child));
    noteStructureChange();
    // Scene and dormant marks must be set before the refresh at the end, which chooses by them
    // between the scene and the plain flags.
    if (adopted->scene_ != scene_) adopted->setSceneRecursive(scene_);
    if (dormant_) adopted->forEachInTree([](Node& n) { n.dormant_ = true; });
    adopted->markTransformDirty();
    adopted->refreshActiveInHierarchy();
    return adopted;
}

// --- transform

void Node::markTransformDirty() {
    // A dirty node has only dirty nodes below it, so the walk can stop here. localToWorld() keeps
    // this true by cleaning the parent before the child.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (auto& c : children_) c->markTransformDirty();
}

void Node::setLocalPosition(const glm::vec3& position) {
    localPosition_ = position;
    worldDirty_ = false;  // force the walk: children may be clean
    markTransformDirty();
}
void Node::setLocalRotation(const glm::quat& rotation) {
    localRotation_ = glm::normalize(rotation);
    // The remembered angles belong to the old rotation.
    eulerHintValid_ = false;
    worldDirty_ = false;
    markTransformDirty();
}
void Node::setLocalScale(const glm::vec3& scale) {
    localScale_ = scale;
    worldDirty_ = false;
    markTransformDirty();
}
glm::vec3 Node::localEulerAngles() const { return eulerHintValid_ ? eulerHint_ : eulerFromQuat(localRotation_); }
void Node::setLocalEulerAngles(const glm::vec3& degrees) {
    setLocalRotation(quatFromEuler(degrees));
    // Stored after setLocalRotation(), which clears the hint. Many sets of angles give the same
    // quaternion, so without the hint a reader could get back other numbers than were set.
    eulerHint_ = {normalizeAngle(degrees.x), normalizeAngle(degrees.y), normalizeAngle(degrees.z)};
    eulerHintValid_ = true;
}

const glm::mat4& Node::localToWorld() const {
    if (worldDirty_) {
        // A point is scaled, then rotated, then moved: with scale 2, no rotation and position
        // (1,0,0), the point (1,0,0) lands at (3,0,0).
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        localToWorld_ = parent_ ? parent_->localToWorld() * local : local;
        worldDirty_ = false;
    }
    return localToWorld_;
}

// The fourth column of the matrix holds the translation.
glm::vec3 Node::position() const { return glm::vec3(localToWorld()[3]); }

void Node::setPosition(const glm::vec3& position) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(position) : position);
}

glm::quat Node::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Node::setRotation(const glm::quat& rotation) {
    // Solves parent * local = world for local. It goes through setLocalRotation(), so the angle
    // hint is dropped here too.
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

glm::vec3 Node::eulerAngles() const { return eulerFromQuat(rotation()); }
void Node::setEulerAngles(const glm::vec3& degrees) { setRotation(quatFromEuler(degrees)); }

void Node::copyLocalTransformFrom(const Node& other) {
    // Fields are copied directly because setLocalRotation() would drop the hint, and the copy
    // would then report other angles.
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    eulerHint_ = other.eulerHint_;
    eulerHintValid_ = other.eulerHintValid_;
    worldDirty_ = false;
    markTransformDirty();
}

// Multiplies axis by axis and ignores rotation, so it is only approximate when a node is turned
// under an unevenly scaled parent.
glm::vec3 Node::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

glm::vec3 Node::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Node::inverseTransformPoint(const glm::vec3& world) const {
    // Needs a matrix that can be inverted, so no scale of 0 on an axis here or further up.
    // setPosition() calls this on the parent.
    return glm::vec3(glm::inverse(localToWorld()) * glm::vec4(world, 1.0f));
}

// --- components

Component* Node::addComponent(std::unique_ptr<Component> component) {
    Component* added = component.get();
    // Set before the scene is called below, so that a hook can already use node().
    added->node_ = this;
    components_.push_back(std::move(component));
    noteStructureChange();
    if (scene_ && !dormant_ && activeInHierarchy_)
        if (auto* behaviour = dynamic_cast<Behaviour*>(added)) scene_->awakeAndEnable(*behaviour);
    return added;
}

void Node::destroyComponent(Component* component) {
    auto it =
        std::find_if(components_.begin(), components_.end(), [component](auto& c) { return c.get() == component; });
    if (it == components_.end()) return;
    // Taken out of the list before the scene is told, so code run from there no longer finds it
    // among the node's components. Without a scene, owned destroys the component when this
    // function ends.
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    noteStructureChange();
    if (scene_) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(owned.get())) scene_->destroyBehaviour(*behaviour);
        scene_->buryComponent(std::move(owned));
    }
}

}  // namespace bl
