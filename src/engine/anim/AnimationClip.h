// A clip: curves that pose objects below the animator's node, and events that call a named method on
// the animator's node when playback crosses their time.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Binding.h"

namespace bl {

struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string method;
    BindingArgument argument;  // a string, int, float or bool; none calls the method without one
};

struct AnimationClip {
    float length = 0.0f;  // seconds; at least the last key and event time
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;  // ascending by time
};

}  // namespace bl
