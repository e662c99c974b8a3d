// Tweens of interface values on the engine's tween system: the alpha of a picture, label or group, and a
// rectangle's anchored position (2D, or with its z). They belong to the element's node, like every tween,
// and stop quietly if the component goes before the node.
//
//   fadeAlpha(*shade, 0.0f, 0.15f).ease(Easing::InSine).onComplete(hide);
//   moveAnchored(*arrow, {0, 60}, 0.5f).loops(-1);
#pragma once

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"

namespace bl {

// For anything with alpha() and setAlpha(): Image, Text, CanvasGroup.
template <class Element>
Tween fadeAlpha(Element& element, float to, float duration) {
    Handle<Element> handle(&element);
    return Engine::current().tweens().property<float>(
        element.node(), [handle] { return handle ? handle->alpha() : 0.0f; },
        [handle](float alpha) {
            if (handle) handle->setAlpha(alpha);
        },
        to, duration);
}

inline Tween moveAnchored(RectTransform& rect, glm::vec2 to, float duration) {
    Handle<RectTransform> handle(&rect);
    return Engine::current().tweens().property<glm::vec2>(
        rect.node(), [handle] { return handle ? handle->anchoredPosition() : glm::vec2(0.0f); },
        [handle](glm::vec2 position) {
            if (handle) handle->setAnchoredPosition(position);
        },
        to, duration);
}

inline Tween moveAnchored3D(RectTransform& rect, glm::vec3 to, float duration) {
    Handle<RectTransform> handle(&rect);
    return Engine::current().tweens().property<glm::vec3>(
        rect.node(), [handle] { return handle ? handle->anchoredPosition3D() : glm::vec3(0.0f); },
        [handle](glm::vec3 position) {
            if (handle) handle->setAnchoredPosition3D(position);
        },
        to, duration);
}

}  // namespace bl
