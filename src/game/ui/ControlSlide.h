// How an in-game control slides between its hidden and shown places (anchored positions, seconds).
// Every slide first cancels the control's running tweens, so the last request wins.
#pragma once

#include <glm/glm.hpp>

namespace bl {

class RectTransform;

struct ControlSlide {
    glm::vec2 hidden;
    glm::vec2 shown;
    float showTime = 0.3f;
    float showDelay = 0.2f;
    float hideTime = 0.2f;

    // From the hidden place to the shown one, out-back.
    void slideIn(RectTransform& control) const;
    // To the hidden place, in-cubic.
    void slideOut(RectTransform& control) const;
};

namespace slides {
inline constexpr ControlSlide MenuButton{{70, 100}, {70, 20}};
inline constexpr ControlSlide HintButton{{-70, 100}, {-70, 20}};
inline constexpr ControlSlide Inventory{{-20, -100}, {-20, 14}};
inline constexpr ControlSlide BackButton{{82, -100}, {82, -20}, 0.3f, 0.15f};
}  // namespace slides

}  // namespace bl
