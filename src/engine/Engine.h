// The engine: one scene, one clock, and the systems that step it, in a fixed frame order:
// input → gestures → starts → updates → delayed calls and tweens → animators → destroys.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace bl {

class Platform;
class Scene;
class Node;
class TweenSystem;
class InputSystem;
class AnimatorSystem;
class UiSystem;
class AudioMixer;
class AssetStore;

struct EngineOptions {
    std::string assetsRoot = "assets";
    uint64_t seed = 1;
};

class Engine {
public:
    Engine(Platform& platform, EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that is running now (there is one at a time).
    static Engine& current();
    static Engine* currentOrNull();

    Platform& platform() { return platform_; }
    Scene& scene() { return *scene_; }
    TweenSystem& tweens() { return *tweens_; }
    InputSystem& input() { return *input_; }
    AnimatorSystem& animators() { return *animators_; }
    UiSystem& ui() { return *ui_; }
    AudioMixer& audio() { return *audio_; }
    AssetStore& assets() { return *assets_; }
    Random& logicRandom() { return logicRandom_; }
    Random& visualRandom() { return visualRandom_; }

    double time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    uint64_t frameCount() const { return frameCount_; }

    // Runs one frame of deltaTime seconds.
    void step(float deltaTime);
    // Destroys node at the end of the frame, or after delay seconds of game time.
    void destroy(Node* node, float delay = 0.0f);

private:
    Platform& platform_;
    std::unique_ptr<TweenSystem> tweens_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<AnimatorSystem> animators_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<AudioMixer> audio_;
    std::unique_ptr<AssetStore> assets_;
    std::unique_ptr<Scene> scene_;  // last: its nodes go before the systems that watch them
    Random logicRandom_;
    Random visualRandom_;
    double time_ = 0.0;
    float deltaTime_ = 0.0f;
    uint64_t frameCount_ = 0;
    Engine* previous_ = nullptr;
};

}  // namespace bl
