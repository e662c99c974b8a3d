/*
 * Owns the scene and its systems and advances them one frame at a time. The constructor makes this
 * engine the current one before it creates the scene, and step() then runs the systems in a fixed
 * order on one game clock. Delayed destroys are queued on the tween system and so follow that
 * clock too.
 */
#include "engine/Engine.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

namespace bl {
namespace {
// Null while no engine lives. Each engine restores its predecessor, so nested engines must be
// destroyed in reverse order.
Engine* currentEngine = nullptr;
}

Engine::Engine(Platform& platform, EngineOptions options)
    : platform_(platform),
      tweens_(std::make_unique<TweenSystem>()),
      input_(std::make_unique<InputSystem>()),
      animators_(std::make_unique<AnimatorSystem>()),
      ui_(std::make_unique<UiSystem>()),
      audio_(std::make_unique<AudioMixer>()),
      assets_(std::make_unique<AssetStore>(options.assetsRoot)),
      logicRandom_(options.seed),
      visualRandom_(options.seed * 7919 + 17),
      previous_(currentEngine) {
    // Set first, so that code run while the scene is built can already reach current().
    currentEngine = this;
    registerEngineComponents();
    scene_ = std::make_unique<Scene>();
    if (AudioDevice* device = platform_.audioDevice()) audio_->attach(device);
}

Engine::~Engine() {
    // Nodes go while the systems still exist and current() still means this engine.
    scene_.reset();
    currentEngine = previous_;
}

Engine& Engine::current() { return *currentEngine; }
Engine* Engine::currentOrNull() { return currentEngine; }

void Engine::step(float deltaTime) {
    deltaTime_ = deltaTime;
    time_ += deltaTime;
    ++frameCount_;
    // Input needs up-to-date rectangles to hit; the second layout takes in what this frame
    // changed.
    ui_->layout(*scene_);
    input_->dispatch(*scene_, time_);
    scene_->runStarts();
    scene_->runUpdates(deltaTime);
    tweens_->update(time_);
    animators_->update(deltaTime);
    scene_->flushDestroyed();
    ui_->layout(*scene_);
}

void Engine::destroy(Node* node, float delay) {
    if (!node) return;
    if (delay <= 0.0f) {
        scene_->destroy(node);
        return;
    }
    // The node may be destroyed before the delay is over, so the call holds a handle, not the
    // pointer.
    Handle<Node> handle(node);
    tweens_->delayedCall(delay, [this, handle] { scene_->destroy(handle.get()); });
}

}  // namespace bl
