// The one scene: the tree of nodes, the lifecycle of their behaviours, instantiation and deferred destruction.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"

namespace bl {

class Behaviour;

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The hidden node above the top level; its children are the scene's top-level objects.
    Node& root() { return *root_; }
    const Node& root() const { return *root_; }

    // A new, empty, active node under parent (nullptr: top level).
    Node* createNode(std::string name, Node* parent = nullptr);
    // A deep copy of source (a live node or an asset template) under parent. The copy keeps the
    // source's name, current field values and active flags; its behaviours' Awake runs inside this call.
    Node* instantiate(const Node& source, Node* parent = nullptr, bool worldPositionStays = false);
    Node* instantiate(const Node& source, Node* parent, const glm::vec3& worldPosition, const glm::quat& worldRotation);
    // A copy whose behaviours never run (content built once, no code): the warm-up copy of a room.
    Node* instantiateDormant(const Node& source, Node* parent = nullptr);
    // A detached deep copy that belongs to no scene (used for asset templates).
    static std::unique_ptr<Node> cloneTree(const Node& source);

    // Deferred to the end of the frame; until then the node is still found by name.
    void destroy(Node* node);
    // Runs the destruction of everything queued; called by the engine at the end of each frame.
    void flushDestroyed();

    // Depth first, parent before children, inactive nodes included.
    Node* find(std::string_view name) const;
    // "WorkshopRoom/p_R__StartGameView": the first name anywhere in the scene, then direct children.
    Node* findPath(std::string_view path) const;

    // Frame stages (the engine calls these in order).
    void runStarts();
    void runUpdates(float deltaTime);

    int behaviourCount() const;

private:
    friend class Node;
    friend class Behaviour;
    void activityChanged(Node& top);  // after a change of active flags or parent
    void awakeAndEnable(Behaviour& behaviour);
    void enable(Behaviour& behaviour);
    void disable(Behaviour& behaviour);
    void destroyBehaviour(Behaviour& behaviour);
    void buryComponent(std::unique_ptr<Component> component);
    Node* attachCopy(std::unique_ptr<Node> copy, Node* parent, bool worldPositionStays, const Node& source);

    std::unique_ptr<Node> root_;
    std::vector<Handle<Behaviour>> behaviours_;
    std::vector<Handle<Behaviour>> pendingStarts_;
    std::vector<Handle<Node>> destroyQueue_;
    std::vector<std::unique_ptr<Component>> buriedComponents_;
    uint64_t nextCreationOrder_ = 0;
};

}  // namespace bl
