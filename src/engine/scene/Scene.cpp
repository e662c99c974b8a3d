/*
 * Runs the life cycle of the scene's behaviours, copies node trees and frees them. activityChanged
 * leads to awakeAndEnable, which enters a behaviour in both behaviours_ and pendingStarts_;
 * runStarts takes from the second list, and runUpdates walks the first and skips whatever has not
 * started. destroy only marks and queues, while flushDestroyed runs the last hooks and releases
 * the nodes. Hooks may change the tree in the middle of these loops, so the lists hold handles
 * that are resolved again just before use.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SafeCall.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ReferenceMap.h"

namespace bl {

namespace {
std::string hookName(const Behaviour& b, const char* hook) { return std::string(b.typeName()) + "." + hook; }

// Clones one node and its subtree, recording every node and component pair in the map.
std::unique_ptr<Node> cloneNode(const Node& source, ReferenceMap& map, std::vector<Component*>& clonedComponents) {
    // The copy stays detached while it is built; its parent takes ownership when the recursion
    // returns.
    auto copy = std::make_unique<Node>(source.name());
    map.add(&source, copy.get());
    copy->setTag(source.tag());
    copy->setLayer(source.layer());
    copy->setActive(source.activeSelf());
    copy->copyLocalTransformFrom(source);
    for (auto& component : source.components()) {
        std::unique_ptr<Component> clone = component->clone();
        map.add(component.get(), clone.get());
        clonedComponents.push_back(clone.get());
        copy->addComponent(std::move(clone));
    }
    for (size_t i = 0; i < source.childCount(); ++i)
        copy->adoptChild(cloneNode(*source.child(i), map, clonedComponents));
    return copy;
}
}  // namespace

Scene::Scene() : root_(std::make_unique<Node>("<scene>")) {
    // Set by hand because activeInHierarchy_ starts out false and children derive theirs from the
    // parent's; with false here no top-level node could become active.
    root_->scene_ = this;
    root_->activeInHierarchy_ = true;
}

Scene::~Scene() {
    // destroy only queues, so the child count and indices hold still during this loop.
    for (size_t i = 0; i < root_->childCount(); ++i) destroy(root_->child(i));
    flushDestroyed();
}

Node* Scene::createNode(std::string name, Node* parent) {
    return (parent ? parent : root_.get())->createChild(std::move(name));
}

std::unique_ptr<Node> Scene::cloneTree(const Node& source) {
    ReferenceMap map;
    std::vector<Component*> cloned;
    auto copy = cloneNode(source, map, cloned);
    // Remapping waits until the whole tree is cloned, so a handle to a node or component copied
    // later still finds its entry in the map.
    for (Component* c : cloned) c->remapReferences(map);
    return copy;
}

Node* Scene::attachCopy(std::unique_ptr<Node> copy, Node* parent, bool worldPositionStays, const Node& source) {
    Node* target = parent ? parent : root_.get();
    if (worldPositionStays) {
        const glm::vec3 worldPos = source.position();
        const glm::quat worldRot = source.rotation();
        // Held inactive while it joins the tree, so that Awake and OnEnable already see the final
        // world placement. Scale is not compensated: the copy keeps its local scale under the new
        // parent.
        copy->setActive(false);  // placed before it wakes
        const bool active = source.activeSelf();
        Node* attached = target->adoptChild(std::move(copy));
        attached->setPosition(worldPos);
        attached->setRotation(worldRot);
        attached->setActive(active);
        return attached;
    }
    return target->adoptChild(std::move(copy));
}

Node* Scene::instantiate(const Node& source, Node* parent, bool worldPositionStays) {
    return attachCopy(cloneTree(source), parent, worldPositionStays, source);
}

Node* Scene::instantiate(const Node& source, Node* parent, const glm::vec3& worldPosition,
                         const glm::quat& worldRotation) {
    auto copy = cloneTree(source);
    // Read from the copy before it is switched off; a source that was inactive itself yields an
    // inactive copy.
    const bool active = copy->activeSelf();
    copy->setActive(false);
    Node* attached = (parent ? parent : root_.get())->adoptChild(std::move(copy));
    attached->setPosition(worldPosition);
    attached->setRotation(worldRotation);
    attached->setActive(active);
    return attached;
}

Node* Scene::instantiateDormant(const Node& source, Node* parent) {
    auto copy = cloneTree(source);
    // Every node is flagged before the copy joins the scene, because activityChanged tests the
    // flag when it decides what to wake.
    copy->forEachInTree([](Node& n) { n.dormant_ = true; });
    return (parent ? parent : root_.get())->adoptChild(std::move(copy));
}

void Scene::activityChanged(Node& top) {
    // Recompute the flags first, then run hooks on a list, so hooks that change the tree cannot
    // disturb the walk.
    std::vector<Handle<Behaviour>> toEnable;
    std::vector<Handle<Behaviour>> toDisable;
    top.forEachInTree([&](Node& n) {
        // Parents are visited first, so the parent's flag is already up to date here. A node
        // without a parent counts as having an active one.
        const bool parentActive = !n.parent_ || n.parent_->activeInHierarchy_;
        const bool nowActive = n.activeSelf_ && parentActive && !n.dormant_;
        // Leaves dormant_ out on purpose: a dormant node can be active in the hierarchy while its
        // behaviours are held back by nowActive.
        n.activeInHierarchy_ = n.activeSelf_ && parentActive;
        for (auto& c : n.components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                // A behaviour that has not awoken is listed even when its enabled flag is off,
                // since Awake depends on the node's activity alone; awakeAndEnable then leaves out
                // OnEnable.
                if (nowActive && (!b->awoken_ || (b->enabled_ && !b->enabledCalled_))) toEnable.push_back(b);
                if (!nowActive && b->enabledCalled_) toDisable.push_back(b);
            }
    });
    for (auto& h : toDisable)
        if (Behaviour* b = h.get()) disable(*b);
    // Activity is tested again because a hook run earlier in this call may have switched the node
    // off or removed the component.
    for (auto& h : toEnable)
        if (Behaviour* b = h.get())
            if (b->node() && b->node()->activeInHierarchy_ && !b->node()->dormant_) awakeAndEnable(*b);
}

void Scene::awakeAndEnable(Behaviour& behaviour) {
    // Taken before any hook runs: Awake may free the behaviour, and the handle is then tested
    // before the reference is touched again.
    Handle<Behaviour> handle(&behaviour);
    if (!behaviour.awoken_) {
        // Set before the hook, so a nested activity change inside Awake cannot run Awake twice or
        // register the behaviour twice.
        behaviour.awoken_ = true;
        behaviour.creationOrder_ = ++nextCreationOrder_;
        behaviours_.push_back(handle);
        pendingStarts_.push_back(handle);
        safeCall(hookName(behaviour, "Awake"), [&] { behaviour.Awake(); });
    }
    if (handle && behaviour.enabled_ && behaviour.node() && behaviour.node()->activeInHierarchy_) enable(behaviour);
}

void Scene::enable(Behaviour& behaviour) {
    if (behaviour.enabledCalled_ || behaviour.destroyed_) return;
    // Set before the hook so that OnEnable and OnDisable stay paired: if OnEnable calls
    // setEnabled(false), disable sees the flag and runs OnDisable at once.
    behaviour.enabledCalled_ = true;
    safeCall(hookName(behaviour, "OnEnable"), [&] { behaviour.OnEnable(); });
}

void Scene::disable(Behaviour& behaviour) {
    if (!behaviour.enabledCalled_) return;
    behaviour.enabledCalled_ = false;
    safeCall(hookName(behaviour, "OnDisable"), [&] { behaviour.OnDisable(); });
}

void Scene::destroyBehaviour(Behaviour& behaviour) {
    if (behaviour.destroyed_) return;
    // OnDisable comes before OnDestroy, and a behaviour that never awoke gets neither. Once
    // destroyed_ is set, enable refuses the behaviour.
    disable(behaviour);
    behaviour.destroyed_ = true;
    if (behaviour.awoken_) safeCall(hookName(behaviour, "OnDestroy"), [&] { behaviour.OnDestroy(); });
}

// Keeps the component's memory alive until flushDestroyed clears the list, so a component can be
// removed while one of its own hooks is still running.
void Scene::buryComponent(std::unique_ptr<Component> component) { buriedComponents_.push_back(std::move(component)); }

void Scene::destroy(Node* node) {
    if (!node || node == root_.get() || node->destroyPending_) return;
    // Marks the whole subtree, so a later destroy of a descendant is ignored; it goes with this
    // node.
    node->forEachInTree([](Node& n) { n.destroyPending_ = true; });
    destroyQueue_.push_back(node);
}

void Scene::flushDestroyed() {
    // OnDestroy may destroy more; keep going until the queue is empty.
    for (int round = 0; round < 64 && !destroyQueue_.empty(); ++round) {
        std::vector<Handle<Node>> queue;
        // Swapping gives hooks an empty queue to add to, and those nodes are handled in the next
        // round. After 64 rounds the remainder waits for the next flush.
        queue.swap(destroyQueue_);
        for (auto& handle : queue) {
            Node* node = handle.get();
            if (!node) continue;
            // Hooks are collected before any of them runs, since OnDestroy may change the tree
            // being walked.
            std::vector<Handle<Behaviour>> hooks;
            node->forEachInTree([&](Node& n) {
                for (auto& c : n.components_)
                    if (auto* b = dynamic_cast<Behaviour*>(c.get())) hooks.push_back(b);
            });
            for (auto& h : hooks)
                if (Behaviour* b = h.get()) destroyBehaviour(*b);
            // Looked up again because a hook may already have freed this node.
            if (Node* still = handle.get()) {
                std::unique_ptr<Node> owned = still->detach();
                owned.reset();
            }
        }
    }
    buriedComponents_.clear();
    // Drop handles of behaviours that are gone.
    std::erase_if(behaviours_, [](const Handle<Behaviour>& h) { return h.isNone(); });
}

Node* Scene::find(std::string_view name) const { return root_->findDescendant(name); }

Node* Scene::findPath(std::string_view path) const {
    const size_t slash = path.find('/');
    // For "Room/Door/Knob" this finds the first "Room" at any depth, then follows "Door/Knob"
    // through direct children. Another "Room" further on is not tried if that fails.
    Node* first = find(path.substr(0, slash));
    if (!first || slash == std::string_view::npos) return first;
    return first->findPath(path.substr(slash + 1));
}

void Scene::runStarts() {
    std::vector<Handle<Behaviour>> due;
    // Behaviours awoken by a Start hook land in the emptied list and wait for the next call.
    due.swap(pendingStarts_);
    std::vector<Behaviour*> ready;
    for (auto& h : due) {
        Behaviour* b = h.get();
        if (!b || b->started_ || b->destroyed_) continue;
        if (b->isActiveAndEnabled())
            ready.push_back(b);
        else
            pendingStarts_.push_back(h);  // starts when it is first enabled
    }
    // Lower startPriority goes first; equal priorities follow the order in which the behaviours
    // awoke.
    std::stable_sort(ready.begin(), ready.end(), [](const Behaviour* a, const Behaviour* b) {
        if (a->startPriority() != b->startPriority()) return a->startPriority() < b->startPriority();
        return a->creationOrder_ < b->creationOrder_;
    });
    std::vector<Handle<Behaviour>> handles(ready.begin(), ready.end());
    for (auto& h : handles) {
        Behaviour* b = h.get();
        if (!b || b->started_ || !b->isActiveAndEnabled()) continue;
        b->started_ = true;
        safeCall(hookName(*b, "Start"), [&] { b->Start(); });
    }
}

void Scene::runUpdates(float deltaTime) {
    // The count is fixed up front, so behaviours added by an Update wait for the next pass.
    // Indexing survives a reallocation of the vector, and the second bound covers a list that
    // shrinks.
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count && i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i].get();
        if (!b || !b->started_ || b->destroyed_ || !b->enabled_ || !b->node() || !b->node()->activeInHierarchy())
            continue;
        safeCall(hookName(*b, "Update"), [&] { b->Update(deltaTime); });
    }
}

int Scene::behaviourCount() const {
    // Counts behaviours that have awoken, disabled ones included; those whose node was never
    // active are not in the list.
    return static_cast<int>(std::count_if(behaviours_.begin(), behaviours_.end(), [](auto& h) { return !h.isNone(); }));
}

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Node::noteStructureChange();
    Node* n = node();
    // Before Awake only the flag is stored, and awakeAndEnable reads it later. On an inactive node
    // the hook likewise waits for activityChanged.
    if (!n || !n->scene() || !awoken_ || !n->activeInHierarchy()) return;
    if (enabled)
        n->scene()->enable(*this);
    else
        n->scene()->disable(*this);
}

}  // namespace bl
