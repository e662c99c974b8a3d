/*
 * Plays a controller's state machine on a node: parameters are set by name, and step() moves each
 * layer's time on, poses the node's objects from the clip, fires the events passed and then takes
 * a ready transition. Play() and transitions both go through enter(). Event handlers and
 * active-flag hooks can call back into the animator or swap its controller in mid-step, so resets_
 * counts controller changes and each layer's entries counts state entries; stillPlaying() compares
 * them with copies taken earlier. values_ and layers_ run parallel to the controller's parameters
 * and layers.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorControllerParser.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SafeCall.h"
#include "engine/scene/Binding.h"

namespace bl {

namespace {

// Where in the clip a state's time shows: wrapped for loops, held at the ends otherwise, mirrored
// when the state plays backwards.
float clipTime(const AnimatorState& state, double time) {
    // With a length of 2 s, time 4.5 shows 0.5 when looping and 2 when not; played in reverse
    // these become 1.5 and 0. A length of 0 always shows time 0.
    const double length = state.length();
    const double t = state.loop && length > 0.0 ? std::fmod(time, length) : std::clamp(time, 0.0, length);
    return static_cast<float>(state.reverse ? length - t : t);
}

EventValue toEventValue(const BindingArgument& argument) {
    return std::visit([](const auto& value) -> EventValue { return value; }, argument);
}

// Parameters of all types are kept as ints: bools and triggers are 0 or 1.
bool holds(const TransitionCondition& condition, int value) {
    switch (condition.mode) {
        case ConditionMode::Equals:
            return value == condition.value;
        case ConditionMode::NotEquals:
            return value != condition.value;
        case ConditionMode::Greater:
            return value > condition.value;
        case ConditionMode::Less:
            return value < condition.value;
        case ConditionMode::TriggerSet:
            return value != 0;
    }
    return false;
}

// A frame longer than this many loops of a state fires only the events of its last loops.
constexpr double kMaxLoopsPerStep = 64.0;
// The largest normalized start that Play() passes on; it keeps the layer's time finite when the
// caller gives infinity.
constexpr float kLatestStart = 1e6f;

// Every layer has a state to be in (controllers built in code skip the parser's checks).
bool isPlayable(const AnimatorController& controller) {
    for (auto& layer : controller.layers)
        if (layer.defaultState < 0 || static_cast<size_t>(layer.defaultState) >= layer.states.size()) return false;
    return true;
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { setController(std::move(controller)); }

// The copy goes on from the same states, times and parameter values, but its curve targets are
// resolved afresh, because the original's point at objects below another node.
Animator::Animator(const Animator& other)
    : Cloneable(other),
      controller_(other.controller_),
      values_(other.values_),
      layers_(other.layers_),
      resets_(other.resets_) {
    targets_.reset(controller_ ? controller_->curveSlots : 0);
}

// No controller in the data leaves the animator without one, which is no error; one that does not
// parse is reported through the reader.
void Animator::readFields(FieldReader& reader) {
    std::string json;
    reader.readRaw("controller", json);
    if (json.empty()) return;
    std::string error;
    auto controller = parseAnimatorController(json, error);
    if (!controller) {
        reader.fail("controller: " + error);
        return;
    }
    setController(std::move(controller));
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    if (controller && !isPlayable(*controller)) {
        Log::error(where() + ": a controller with a layer that has no default state");
        controller = nullptr;
    }
    controller_ = std::move(controller);
    // Tells a step() that is still running further up the call stack that its layer references and
    // indexes are no longer valid.
    ++resets_;
    values_.clear();
    layers_.clear();
    unheardEvents_.clear();
    targets_.reset(controller_ ? controller_->curveSlots : 0);
    if (!controller_) return;
    for (auto& p : controller_->parameters) values_.push_back(p.defaultValue);
    for (auto& layer : controller_->layers) layers_.push_back(LayerPlayback{layer.defaultState});
}

void Animator::OnEnable() {
    tracked_ = true;
    AnimatorSystem::track(*this);
}

void Animator::OnDisable() {
    tracked_ = false;
    AnimatorSystem::untrack(*this);
}

std::string Animator::where() const { return "Animator on " + (node() ? node()->path() : std::string("no object")); }

// Needs a controller and a layer in range. The state index is valid because setController()
// refuses controllers without a usable default state.
const AnimatorState& Animator::stateOf(size_t layer) const {
    return controller_->layers[layer].states[static_cast<size_t>(layers_[layer].state)];
}

// --- parameters

int Animator::parameter(std::string_view name, std::initializer_list<ParameterType> types, const char* kind) const {
    // An unknown name or a wrong type gives a warning and -1, on which setters do nothing and
    // getters return false or 0.
    const int index = controller_ ? controller_->findParameter(name) : -1;
    if (index < 0) {
        Log::warning(where() + ": no parameter " + std::string(name));
        return -1;
    }
    const ParameterType type = controller_->parameters[static_cast<size_t>(index)].type;
    if (std::find(types.begin(), types.end(), type) == types.end()) {
        Log::warning(where() + ": parameter " + std::string(name) + " is not " + kind);
        return -1;
    }
    return index;
}

bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->findParameter(name) >= 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    const int index = parameter(name, {ParameterType::Bool}, "a bool");
    if (index >= 0) values_[static_cast<size_t>(index)] = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const {
    // Triggers can be read as bools too, though SetBool() does not accept them.
    const int index = parameter(name, {ParameterType::Bool, ParameterType::Trigger}, "a bool");
    return index >= 0 && values_[static_cast<size_t>(index)] != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    const int index = parameter(name, {ParameterType::Int}, "an int");
    if (index >= 0) values_[static_cast<size_t>(index)] = value;
}

int Animator::GetInteger(std::string_view name) const {
    const int index = parameter(name, {ParameterType::Int}, "an int");
    return index >= 0 ? values_[static_cast<size_t>(index)] : 0;
}

void Animator::SetTrigger(std::string_view name) {
    const int index = parameter(name, {ParameterType::Trigger}, "a trigger");
    if (index >= 0) values_[static_cast<size_t>(index)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    const int index = parameter(name, {ParameterType::Trigger}, "a trigger");
    if (index >= 0) values_[static_cast<size_t>(index)] = 0;
}

// --- states

bool Animator::locate(std::string_view stateName, int layer, size_t& layerFound, int& stateFound) const {
    if (!controller_) return false;
    // A negative layer searches all of them, and the first layer that has the state wins. A layer
    // number past the end finds nothing.
    for (size_t i = 0; i < layers_.size(); ++i) {
        if (layer >= 0 && static_cast<size_t>(layer) != i) continue;
        stateFound = controller_->layers[i].findState(stateName);
        if (stateFound >= 0) {
            layerFound = i;
            return true;
        }
    }
    return false;
}

bool Animator::HasState(std::string_view stateName, int layer) const {
    size_t layerFound = 0;
    int stateFound = 0;
    return locate(stateName, layer, layerFound, stateFound);
}

// Takes effect at once: enter() poses the objects before this returns, and it restarts the state
// even if the layer is already in it.
bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    size_t layerFound = 0;
    int stateFound = 0;
    if (!locate(stateName, layer, layerFound, stateFound)) {
        Log::warning(where() + ": no state " + std::string(stateName) +
                     (layer >= 0 ? " in layer " + std::to_string(layer) : std::string()));
        return false;
    }
    // Far past the end is the end; no time (or not a number) is the start.
    enter(layerFound, stateFound, normalizedTime > 0.0f ? std::min(normalizedTime, kLatestStart) : 0.0f);
    return true;
}

int Animator::layerIndex(std::string_view layerName) const {
    if (!controller_) return -1;
    for (size_t i = 0; i < controller_->layers.size(); ++i)
        if (controller_->layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

std::string_view Animator::currentStateName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return stateOf(static_cast<size_t>(layer)).name;
}

bool Animator::isInState(std::string_view stateName, int layer) const {
    for (int i = 0; i < layerCount(); ++i)
        if ((layer < 0 || layer == i) && currentStateName(i) == stateName) return true;
    return false;
}

float Animator::normalizedTime(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    const double length = stateOf(static_cast<size_t>(layer)).length();
    // Not wrapped for loops: 5 s into a 2 s state is 2.5, so an exit time of 1.5 means halfway
    // through the second loop. A state without length counts as finished.
    return length > 0.0 ? static_cast<float>(layers_[static_cast<size_t>(layer)].time / length) : 1.0f;
}

// True while something is still going to happen by itself: a non-looping state short of its end,
// events due at the entry time, or a transition that is ready. An endless loop alone does not
// count, or a wait for the animator to rest would never end.
bool Animator::isMoving() const {
    if (!tracked_) return false;
    for (size_t i = 0; i < layers_.size(); ++i) {
        const AnimatorState& state = stateOf(i);
        const LayerPlayback& playback = layers_[i];
        const bool running = !state.loop && state.speed > 0.0f && playback.time < state.length();
        const bool eventsDue = playback.includeEntryTime && state.clip && !state.clip->events.empty();
        if (running || eventsDue || readyTransition(i)) return true;
    }
    return false;
}

// --- playback

void Animator::step(float deltaTime) {
    if (!tracked_ || !controller_ || !node() || node()->isDestroyPending()) return;
    const auto controller = controller_;  // stays alive even if an event handler swaps it
    const uint64_t resets = resets_;
    // A handler may replace the controller, disable the animator or destroy the node, so all of
    // this is checked again before each layer.
    for (size_t i = 0; i < layers_.size() && resets == resets_ && tracked_ && !node()->isDestroyPending(); ++i)
        stepLayer(i, deltaTime);
}

// Samples, then fires events, then takes at most one transition, so a chain of states needs one
// step for each link.
void Animator::stepLayer(size_t layer, float deltaTime) {
    LayerPlayback& playback = layers_[layer];
    const AnimatorState& state = stateOf(layer);
    const double from = playback.time;
    const double to = from + static_cast<double>(deltaTime) * state.speed;
    const bool includeFrom = playback.includeEntryTime;
    // Copied before any outside code runs: afterwards playback may refer to a list that has been
    // rebuilt.
    const uint64_t entries = playback.entries;
    const uint64_t resets = resets_;
    // Stored before sampling and events, so that a Play() called from a handler is not overwritten
    // by this step's time.
    playback.time = to;
    playback.includeEntryTime = false;
    // A state held at its end shows the same clip time again and is not applied again, which
    // leaves the objects free for other code to move.
    if (playback.needsSample || clipTime(state, from) != clipTime(state, to)) sampleLayer(layer);
    if (!stillPlaying(layer, entries, resets) || !fireEvents(layer, from, to, includeFrom)) return;
    if (const AnimatorTransition* transition = readyTransition(layer)) {
        // Taking the transition uses up its own triggers; others stay set. This comes before
        // enter(), whose hooks may set a trigger again or swap the controller.
        for (auto& condition : transition->conditions)
            if (condition.mode == ConditionMode::TriggerSet) values_[static_cast<size_t>(condition.parameter)] = 0;
        enter(layer, transition->targetState, transition->offset);
    }
}

void Animator::enter(size_t layer, int state, float normalizedTime) {
    LayerPlayback& playback = layers_[layer];
    playback.state = state;
    // Reads the length of the new state, so state must be assigned first. Entering at 0.25 of a 4
    // s state starts at 1 s.
    playback.time = static_cast<double>(normalizedTime) * stateOf(layer).length();
    // Lets the next step fire events that lie exactly at the entry time, such as one at 0.
    // Entering at the end or beyond does not fire the event there.
    playback.includeEntryTime = normalizedTime < 1.0f;
    // Counted even when the same state is entered again, so that a step in progress sees that it
    // was restarted.
    ++playback.entries;
    sampleLayer(layer);
}

void Animator::sampleLayer(size_t layer) {
    layers_[layer].needsSample = false;
    const AnimatorState& state = stateOf(layer);
    if (!state.clip || !node()) return;
    const auto clip = state.clip;  // a hook run by an active-flag curve may swap the controller
    // Worked out before the loop, since a hook run by a curve can change layers_.
    const float time = clipTime(state, layers_[layer].time);
    Node& root = *node();
    for (auto& curve : clip->curves) targets_.apply(curve, curve.sample(time), root);
}

// Fires the events after from and up to to, with from itself included only on the first step after
// an entry, so that no event on a step boundary fires twice. Returns false when a handler ended
// this playback. Example: a 2 s loop with an event at 0.5, stepped from 1.9 to 2.6, covers loops 0
// and 1; 0.5 lies before the window and 2.5 inside it, so the event fires once.
bool Animator::fireEvents(size_t layer, double from, double to, bool includeFrom) {
    const AnimatorState& state = stateOf(layer);
    if (!state.clip || state.clip->events.empty()) return true;
    const auto clip = state.clip;
    const auto& events = clip->events;
    const double length = clip->length;
    const bool loops = state.loop && length > 0.0;
    const bool reverse = state.reverse;
    const uint64_t entries = layers_[layer].entries;
    const uint64_t resets = resets_;
    // Each loop of the state is one pass over the clip's events, in playback order.
    const double lastLoop = loops ? std::floor(to / length) : 0.0;
    // A step from loop 0 to loop 1000 starts at loop 936 and so makes 65 passes.
    const double firstLoop = loops ? std::max(std::floor(from / length), lastLoop - kMaxLoopsPerStep) : 0.0;
    if (!std::isfinite(lastLoop - firstLoop)) return true;  // a clip too short to count its loops
    const int loopCount = static_cast<int>(lastLoop - firstLoop) + 1;
    for (int pass = 0; pass < loopCount; ++pass)
        for (size_t k = 0; k < events.size(); ++k) {
            const double loop = firstLoop + pass;
            // Backwards, the last event comes first: in a 2 s clip an event at 0.5 is due 1.5 s
            // into the loop.
            const AnimationEvent& event = events[reverse ? events.size() - 1 - k : k];
            const double at = loop * length + (reverse ? length - event.time : event.time);
            if (at > to || at < from || (at == from && !includeFrom)) continue;
            sendEvent(event);
            // The remaining events belong to a state that has been left, so they are dropped.
            if (!stillPlaying(layer, entries, resets)) return false;
        }
    return true;
}

void Animator::sendEvent(const AnimationEvent& event) {
    Node* owner = node();
    if (!owner) return;
    // Only components on the animator's own node are asked, and the first whose type has the
    // method takes the event.
    for (auto& component : owner->components()) {
        const MethodRegistry::Method* found = MethodRegistry::instance().find(component->typeName(), event.method);
        if (!found) continue;
        const MethodRegistry::Method call = *found;  // the registry may grow while it runs
        Component& receiver = *component;
        const EventValue value = toEventValue(event.argument);
        safeCall("animation event " + event.method, [&] { call(receiver, value); });
        // Leaves the loop without touching the component list again, which the handler may have
        // changed.
        return;
    }
    // An event in a loop would repeat the warning on each pass, so each method name is reported
    // once until the controller is set again.
    if (std::find(unheardEvents_.begin(), unheardEvents_.end(), event.method) != unheardEvents_.end()) return;
    unheardEvents_.push_back(event.method);
    Log::warning(where() + ": no component takes the animation event " + event.method);
}

bool Animator::stillPlaying(size_t layer, uint64_t entries, uint64_t resets) const {
    // resets is compared before layers_ is indexed, because a new controller may have fewer
    // layers.
    return tracked_ && resets == resets_ && layers_[layer].entries == entries && node() && !node()->isDestroyPending();
}

bool Animator::isReady(const AnimatorTransition& transition, size_t layer) const {
    // The exit time is a minimum, not a moment: the transition stays possible afterwards until its
    // conditions hold. Without conditions the exit time alone decides, and with neither it is
    // ready at once.
    if (transition.exitTime && normalizedTime(static_cast<int>(layer)) < *transition.exitTime) return false;
    return std::all_of(transition.conditions.begin(), transition.conditions.end(), [this](const auto& condition) {
        return holds(condition, values_[static_cast<size_t>(condition.parameter)]);
    });
}

const AnimatorTransition* Animator::readyTransition(size_t layer) const {
    const AnimatorLayer& data = controller_->layers[layer];
    const int current = layers_[layer].state;
    // Any-state transitions go before the state's own, and within each list the first ready one
    // wins. Unless toSelf is set, one that leads to the current state is skipped, or a condition
    // that stays true would restart the state at each step.
    for (auto& transition : data.anyStateTransitions)
        if ((transition.toSelf || transition.targetState != current) && isReady(transition, layer)) return &transition;
    for (auto& transition : data.states[static_cast<size_t>(current)].transitions)
        if (isReady(transition, layer)) return &transition;
    return nullptr;
}

}  // namespace bl
