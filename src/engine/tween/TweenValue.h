// The values a tween can carry (float, glm::vec2, glm::vec3, glm::vec4), packed into a vec4 inside the system.
#pragma once

#include <cstdint>
#include <type_traits>

#include <glm/glm.hpp>

namespace bl {

// The unique number of one tween or delayed call; 0 is none.
using TweenId = uint64_t;

// One component of a position or of Euler angles.
enum class Axis { X = 0, Y = 1, Z = 2 };

template <class T>
inline constexpr bool isTweenValue = std::is_same_v<T, float> || std::is_same_v<T, glm::vec2> ||
                                     std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4>;

template <class T>
constexpr int tweenValueSize() {
    static_assert(isTweenValue<T>, "tween values are float, glm::vec2, glm::vec3 or glm::vec4");
    if constexpr (std::is_same_v<T, float>) {
        return 1;
    } else {
        return T::length();
    }
}

template <class T>
glm::vec4 packTweenValue(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        return {value, 0.0f, 0.0f, 0.0f};
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        return {value, 0.0f, 0.0f};
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        return {value, 0.0f};
    } else {
        return value;
    }
}

template <class T>
T unpackTweenValue(const glm::vec4& packed) {
    if constexpr (std::is_same_v<T, float>) {
        return packed.x;
    } else {
        return T(packed);
    }
}

}  // namespace bl
