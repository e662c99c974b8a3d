// Interface presses, clicks and drags.
#include "engine/ui/UiPointer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace bl {
namespace {

// A finger that moves less than this share of the screen diagonal is still tapping (as for room taps).
constexpr float kDragShareOfDiagonal = 0.02f;

// Tracks one press per finger from down to up. down records the clickable node and the scroll view
// found at or above the hit; follow, shared by move and up, turns the press into a drag once it
// has gone far enough; up clicks if the press still has its node and the release resolves to the
// same one.
ScrollView* scrollAt(Node* node) {
    for (Node* n = node; n; n = n->parent())
        if (auto* scroll = n->getComponent<ScrollView>(); scroll && scroll->isActiveAndEnabled()) return scroll;
    return nullptr;
}

void click(Node& node) {
    if (auto* button = node.getComponent<Button>(); button && button->isInteractable())
        button->click();
    else if (auto* toggle = node.getComponent<Toggle>(); toggle && toggle->isInteractable())
        toggle->click();
}

}  // namespace

Node* UiPointer::clickableAt(Node* node) {
    for (Node* n = node; n; n = n->parent()) {
        const auto* button = n->getComponent<Button>();
        // The nearest enabled button or toggle decides: if it can't react, the result is null and
        // no ancestor is tried.
        if (button && button->enabled()) return button->isInteractable() ? n : nullptr;
        const auto* toggle = n->getComponent<Toggle>();
        if (toggle && toggle->enabled()) return toggle->isInteractable() ? n : nullptr;
    }
    return nullptr;
}

float UiPointer::dragThreshold() {
    const Camera* camera = Camera::main();
    const glm::vec2 screen = camera ? glm::vec2(camera->pixelSize()) : glm::vec2(1280.0f, 720.0f);
    // For the 1280 by 720 fallback the diagonal is about 1469, so a drag starts beyond roughly 29
    // pixels.
    return kDragShareOfDiagonal * glm::length(screen);
}

UiPointer::Press* UiPointer::find(int fingerId) {
    auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.fingerId == fingerId; });
    return it == presses_.end() ? nullptr : &*it;
}

void UiPointer::down(int fingerId, Node* hit, glm::vec2 pixel) {
    // A second down for the same finger replaces its earlier press, even when nothing is hit.
    std::erase_if(presses_, [&](const Press& p) { return p.fingerId == fingerId; });
    if (!hit) return;
    presses_.push_back({fingerId, clickableAt(hit), scrollAt(hit), pixel, pixel});
}

void UiPointer::follow(Press& press, glm::vec2 pixel) {
    ScrollView* scroll = press.scroll.get();
    if (!scroll) return;
    if (!press.dragging && glm::length(pixel - press.start) > dragThreshold()) {
        press.dragging = true;
        press.pressed.reset();
    }
    if (!press.dragging) return;
    // last stays at the start until the drag begins, so the first step also covers the distance
    // spent reaching the threshold.
    scroll->dragByPixels(press.last, pixel);
    press.last = pixel;
}

void UiPointer::move(int fingerId, glm::vec2 pixel) {
    if (Press* press = find(fingerId)) follow(*press, pixel);
}

void UiPointer::up(int fingerId, Node* hit, glm::vec2 pixel) {
    Press* found = find(fingerId);
    if (!found) return;
    // The release position counts as a movement too, so a long jump with no move before it still
    // becomes a drag and cancels the click.
    follow(*found, pixel);
    // Copied because erasing invalidates the pointer. The press is gone before the click runs its
    // handlers.
    const Press press = *found;
    std::erase_if(presses_, [&](const Press& p) { return p.fingerId == fingerId; });
    Node* pressed = press.pressed.get();
    if (pressed && clickableAt(hit) == pressed) click(*pressed);
}

}  // namespace bl
