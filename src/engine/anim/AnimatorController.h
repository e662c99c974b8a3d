// The data of an animator: parameters, and layers of states joined by transitions. Immutable once
// built, and shared by every animator (and every instantiated copy) that plays it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace bl {

enum class ParameterType { Bool, Int, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    int defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class ConditionMode { Equals, NotEquals, Greater, Less, TriggerSet };

struct TransitionCondition {
    int parameter = 0;  // index into the controller's parameters
    ConditionMode mode = ConditionMode::Equals;
    int value = 0;  // bools compare as 0 or 1
};

struct AnimatorTransition {
    int targetState = 0;
    std::vector<TransitionCondition> conditions;  // all must hold; their triggers are consumed
    std::optional<float> exitTime;                // waits until the source's normalized time reaches it
    float duration = 0.0f;                        // kept as written; the switch happens at once
    float offset = 0.0f;                          // normalized time the target starts at
    bool toSelf = false;                          // an any-state transition may re-enter the current state
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // none: an empty state that only waits
    float speed = 1.0f;
    bool loop = false;
    bool reverse = false;  // plays the clip from its end to its start
    std::vector<AnimatorTransition> transitions;

    float length() const { return clip ? clip->length : 0.0f; }
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;  // tried before the current state's own
    int defaultState = 0;

    int findState(std::string_view stateName) const;
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    int curveSlots = 0;  // curves of all clips, each with its own slot

    int findParameter(std::string_view parameterName) const;
};

}  // namespace bl
