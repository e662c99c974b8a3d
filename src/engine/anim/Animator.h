// The animator component: plays a shared controller's layers of states on the objects below its node,
// with its own parameters and playback. The root node's own transform is never animated.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/CurveTargets.h"
#include "engine/scene/Behaviour.h"

namespace bl {

class FieldReader;

class Animator : public Cloneable<Animator, Behaviour> {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    // A copy shares the controller, carries on from the source's parameters and playback, and finds
    // its own objects below its own node.
    Animator(const Animator& other);

    std::string_view typeName() const override { return "Animator"; }
    // Field "controller": the controller inline, in the JSON form of README.md.
    void readFields(FieldReader& reader);

    // Starts every layer in its default state with the parameters at their defaults.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // --- parameters: an unknown name, or a parameter of another type, is logged and changes nothing
    bool HasParameter(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;  // a trigger reads as set or not
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    // Stays set until a transition uses it (or ResetTrigger).
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // --- states; layer -1 searches every layer in order
    bool HasState(std::string_view stateName, int layer = -1) const;
    // Restarts the state at normalizedTime and shows its pose at once. From 1 on, a clip that does not
    // loop shows its end pose, and none of the events it jumped over fire. False (logged) if no such state.
    bool Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);

    // --- what is playing
    int layerCount() const { return static_cast<int>(layers_.size()); }
    int layerIndex(std::string_view layerName) const;  // -1 if none
    std::string_view currentStateName(int layer = 0) const;
    bool isInState(std::string_view stateName, int layer = -1) const;
    // Seconds into the state over its clip's length; goes past 1 (loops count on; others hold their end
    // pose). A state without length reads 1.
    float normalizedTime(int layer = 0) const;
    // Some layer still runs a clip that does not loop, or has a transition or entry events due.
    // Looping states, and an animator that is switched off, do not count.
    bool isMoving() const;

    // Advances every layer by deltaTime: pose, events crossed, then at most one transition per layer.
    // AnimatorSystem calls it each frame for every animator that is active and enabled.
    void step(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct LayerPlayback {
        int state = 0;
        double time = 0.0;             // seconds into the state, counting on through loops
        bool includeEntryTime = true;  // events exactly at the entry time are still due
        bool needsSample = true;       // the pose has not been written since the state began
        uint64_t entries = 0;          // counts state entries, so a step notices a Play from an event
    };

    const AnimatorState& stateOf(size_t layer) const;
    int parameter(std::string_view name, std::initializer_list<ParameterType> types, const char* kind) const;
    bool locate(std::string_view stateName, int layer, size_t& layerFound, int& stateFound) const;
    std::string where() const;

    void stepLayer(size_t layer, float deltaTime);
    void enter(size_t layer, int state, float normalizedTime);
    void sampleLayer(size_t layer);
    bool fireEvents(size_t layer, double from, double to, bool includeFrom);
    void sendEvent(const AnimationEvent& event);
    // Still on the same state of the same controller, active, and not being destroyed.
    bool stillPlaying(size_t layer, uint64_t entries, uint64_t resets) const;
    const AnimatorTransition* readyTransition(size_t layer) const;
    bool isReady(const AnimatorTransition& transition, size_t layer) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<int> values_;  // per parameter; bools and triggers are 0 or 1
    std::vector<LayerPlayback> layers_;
    CurveTargets targets_;
    std::vector<std::string> unheardEvents_;  // methods already reported as having no receiver
    uint64_t resets_ = 0;                     // counts controller changes
    bool tracked_ = false;                    // enabled, so AnimatorSystem steps it
};

}  // namespace bl
