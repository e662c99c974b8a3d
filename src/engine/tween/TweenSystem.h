// Tweens and delayed calls, stepped by the engine clock. (Stub: the tween module fills this in.)
#pragma once

#include <cstdint>
#include <functional>

namespace bl {

class Node;

class TweenSystem {
public:
    // A call after delay seconds of game time; owned calls die with their owner node.
    uint64_t delayedCall(float delay, std::function<void()> call, Node* owner = nullptr);
    // Runs everything due up to game time `now`.
    void update(double now);
};

}  // namespace bl
