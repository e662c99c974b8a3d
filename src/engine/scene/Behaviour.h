// A component with game code: the engine calls its hooks as its node is created, shown, hidden,
// stepped and destroyed. Order and timing are written down in docs/engine.md.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace bl {

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other) {}

    void setEnabled(bool enabled) override;

    // Lower runs first among the starts of one frame; ties keep creation order.
    virtual int startPriority() const { return 0; }

    bool hasAwoken() const { return awoken_; }
    bool hasStarted() const { return started_; }

protected:
    // Once, when the node is first active in the hierarchy (inside instantiate, for copies).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, in the frame after Awake, before the first Update, while active and enabled.
    virtual void Start() {}
    virtual void Update(float deltaTime) {}
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class Node;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
    uint64_t creationOrder_ = 0;
};

}  // namespace bl
