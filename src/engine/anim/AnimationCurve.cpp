#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace bl {

glm::vec4 AnimationCurve::sample(float time) const {
    if (values.empty()) return glm::vec4(0.0f);
    // The first key after time; the segment runs from the key before it.
    const auto after = std::upper_bound(times.begin(), times.end(), time);
    if (after == times.begin()) return values.front();
    if (after == times.end()) return values.back();
    const size_t next = static_cast<size_t>(after - times.begin());
    const size_t previous = next - 1;
    if (step) return values[previous];
    const float span = times[next] - times[previous];
    const float t = span > 0.0f ? (time - times[previous]) / span : 1.0f;
    return glm::mix(values[previous], values[next], easing == Easing::Linear ? t : ease(easing, t));
}

}  // namespace bl
