// A scene object: name, tag, layer, active flag, ordered children, components and a transform.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace bl {

class Scene;

class Node final : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- identity
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    // --- activity: setActive runs the enable and disable hooks at once
    // Counts changes to any node's children, activity or components (and to a component's enabled flag),
    // so a cache of a tree's shape (the interface layout's) knows when to look at the tree again.
    static unsigned long long structureRevision() { return structureRevision_; }
    static void noteStructureChange() { ++structureRevision_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // --- hierarchy
    Node* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    Node* child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling() { setSiblingIndex(0); }
    // Moves this node under parent (nullptr: the scene's top level). With worldPositionStays the
    // world placement is kept; otherwise the local placement is kept.
    void setParent(Node* parent, bool worldPositionStays = true);
    bool isChildOf(const Node* ancestor) const;    // true for the node itself too
    Node* findChild(std::string_view name) const;  // a direct child with exactly that name
    // Depth first, parent before children, inactive nodes included.
    Node* findDescendant(std::string_view name) const;
    // "A/B/C": direct children by exact name below this node.
    Node* findPath(std::string_view path) const;
    std::string path() const;  // names from the top level down, joined by '/'
    Scene* scene() const { return scene_; }
    bool isDestroyPending() const { return destroyPending_; }
    // Part of a dormant copy (the warm-up room): built, drawn, but no behaviour of it runs.
    bool isDormant() const { return dormant_; }

    // --- transform
    const glm::vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const glm::vec3& position);
    const glm::quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& rotation);
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& scale);

    glm::vec3 position() const;
    void setPosition(const glm::vec3& position);
    glm::quat rotation() const;
    void setRotation(const glm::quat& rotation);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;
    // Local position, rotation (with its Euler reading) and scale of another node.
    void copyLocalTransformFrom(const Node& other);

    const glm::mat4& localToWorld() const;
    glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;

    // --- components
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        return static_cast<T*>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* addComponent(std::unique_ptr<Component> component);
    // Detaches the component now (it no longer counts for lookups or picking); freed at the end of the frame.
    void destroyComponent(Component* component);

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        return found;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* own = getComponent<T>()) return own;
        for (auto& c : children_)
            if (auto* found = c->getComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        collectInChildren<T>(found, includeInactive);
        return found;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* found = n->getComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // A new child node; works in the scene and in detached trees (asset templates).
    Node* createChild(std::string name);
    // Takes ownership of a detached tree and puts it last among this node's children.
    Node* adoptChild(std::unique_ptr<Node> child);

    // Visits this node and every descendant, parent before children.
    template <class F>
    void forEachInTree(F&& visit) {
        visit(*this);
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->forEachInTree(visit);
    }

private:
    friend class Scene;
    template <class T>
    void collectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        for (auto& c : children_) c->collectInChildren<T>(found, includeInactive);
    }
    void markTransformDirty();
    std::unique_ptr<Node> detach();
    void setSceneRecursive(Scene* scene);
    void refreshActiveInHierarchy();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool dormant_ = false;  // behaviours held: none of their hooks run (the warm-up copy)
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    // The Euler angles last given, read back as given while the rotation is unchanged (so 170° about x
    // reads 170°, not its flipped twin).
    glm::vec3 eulerHint_{0.0f};
    bool eulerHintValid_ = true;
    mutable glm::mat4 localToWorld_{1.0f};
    mutable bool worldDirty_ = true;

    static inline unsigned long long structureRevision_ = 0;
};

}  // namespace bl
