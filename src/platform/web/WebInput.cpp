/*
 * Turns browser events into calls on the engine's InputSystem. Touches and the mouse button pass
 * through press, move and lift, which share pointers_, a map from the browser's identifier to a
 * finger number and its last pixel; keys go straight to the InputSystem. setScreen has to supply
 * the canvas size before positions are meaningful, because both sizes start at 1 by 1. listen
 * gives the browser a raw pointer to this object, so it must outlive the callbacks.
 */
#include "platform/web/WebInput.h"

#include <cstring>

#include <emscripten/html5.h>

#include "engine/input/InputSystem.h"

namespace bl {
namespace {

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& web = *static_cast<WebInput*>(self);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The list also holds fingers that did not take part in this event; without the check,
        // lifting one finger would lift the others too.
        if (!touch.isChanged) continue;
        const glm::vec2 css{static_cast<float>(touch.targetX), static_cast<float>(touch.targetY)};
        // A cancelled touch takes the last branch, like an ended one, so its finger does not stay
        // down.
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART)
            web.press(touch.identifier, css);
        else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE)
            web.move(touch.identifier, css);
        else
            web.lift(touch.identifier, css);
    }
    return EM_TRUE;  // no page scrolling or zooming, and no mouse events made up from the touch
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& web = *static_cast<WebInput*>(self);
    const glm::vec2 css{static_cast<float>(event->targetX), static_cast<float>(event->targetY)};
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        // Sent whether or not the button is down; move() drops it when no press is recorded.
        web.move(WebInput::kMouse, css);
        return EM_FALSE;
    }
    if (event->button != 0) return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN)
        web.press(WebInput::kMouse, css);
    else
        web.lift(WebInput::kMouse, css);
    return EM_TRUE;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
    auto& input = static_cast<WebInput*>(self)->input();
    Key key;
    if (std::strcmp(event->key, "Escape") == 0 || std::strcmp(event->key, "GoBack") == 0 ||
        std::strcmp(event->key, "BrowserBack") == 0)
        key = Key::Back;
    else if (std::strcmp(event->key, "Enter") == 0)
        key = Key::Enter;
    else
        return EM_FALSE;
    // A held key sends repeated keydown events; only the first reaches the engine, but the repeats
    // are still consumed.
    if (type == EMSCRIPTEN_EVENT_KEYUP)
        input.keyUp(key);
    else if (!event->repeat)
        input.keyDown(key);
    return EM_TRUE;
}

}  // namespace

void WebInput::listen(const char* canvas) {
    emscripten_set_touchstart_callback(canvas, this, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(canvas, this, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(canvas, this, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(canvas, this, EM_TRUE, onMouse);
    // Moves and the release are followed outside the canvas too, so a drag that leaves it ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
}

void WebInput::setScreen(glm::vec2 cssSize, glm::ivec2 pixels) {
    // At least 1 in each direction, because toPixel divides by this size and a collapsed canvas
    // reports 0.
    css_ = glm::max(cssSize, glm::vec2(1.0f));
    pixels_ = glm::max(glm::vec2(pixels), glm::vec2(1.0f));
}

// With a 400 by 300 CSS canvas and 800 by 600 pixels, (100, 50) becomes (200, 500): scaled by 2,
// then y is flipped as 600 - 100.
glm::vec2 WebInput::toPixel(glm::vec2 css) const {
    const glm::vec2 scale = pixels_ / css_;
    return {css.x * scale.x, pixels_.y - css.y * scale.y};
}

// Tries 0, 1, 2 and so on until no pointer holds the number: with 0 and 2 in use it returns 1.
int WebInput::freeFinger() const {
    for (int id = 0;; ++id) {
        bool used = false;
        for (const auto& [key, pointer] : pointers_) used = used || pointer.finger == id;
        if (!used) return id;
    }
}

void WebInput::press(int64_t key, glm::vec2 css) {
    if (pointers_.count(key)) return;
    const glm::vec2 pixel = toPixel(css);
    // Chosen before the map entry exists, since a new entry starts with finger 0 and would count
    // as in use.
    const int finger = freeFinger();
    pointers_[key] = {finger, pixel};
    input_.pointerDown(finger, pixel);
}

void WebInput::move(int64_t key, glm::vec2 css) {
    auto found = pointers_.find(key);
    const glm::vec2 pixel = toPixel(css);
    // Unknown identifiers are hovering or already released pointers. A move that ends on the same
    // pixel is not reported.
    if (found == pointers_.end() || found->second.pixel == pixel) return;
    found->second.pixel = pixel;
    input_.pointerMove(found->second.finger, pixel);
}

void WebInput::lift(int64_t key, glm::vec2 css) {
    auto found = pointers_.find(key);
    if (found == pointers_.end()) return;
    const glm::vec2 pixel = toPixel(css);
    // The engine gets the final position as a move first, so a drag does not end one step short.
    if (found->second.pixel != pixel) input_.pointerMove(found->second.finger, pixel);
    input_.pointerUp(found->second.finger, pixel);
    pointers_.erase(found);
}

void WebInput::releaseAll() {
    for (const auto& [key, pointer] : pointers_) input_.pointerUp(pointer.finger, pointer.pixel);
    // A browser release that arrives later finds no entry, so the engine is not told twice.
    pointers_.clear();
}

}  // namespace bl
