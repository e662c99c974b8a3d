// The standard Penner easing curves, by enum and by name ("InOutSine", "out-back", any case).
#pragma once

#include <optional>
#include <string_view>

namespace bl {

enum class Easing {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// A motion that names no easing uses this one.
inline constexpr Easing kDefaultEasing = Easing::OutQuad;

// The curve's value at t in [0, 1]: 0 at 0 and 1 at 1; back and elastic overshoot in between.
float ease(Easing easing, float t);

// Case is ignored, and so are '-', '_' and spaces: "InOutSine", "inoutsine" and "in-out-sine" agree.
std::optional<Easing> easingFromName(std::string_view name);
// "InOutSine", "OutBack", "Linear", …
std::string_view easingName(Easing easing);

}  // namespace bl
