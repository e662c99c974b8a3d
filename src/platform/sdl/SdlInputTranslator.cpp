/*
 * Maps mouse, touch and key events from SDL to engine input. translate picks out the events that
 * count, converts their position to bottom-left pixels and passes them to press, move or lift,
 * which share the map of pointers now down. That map ties each SDL source to an engine finger from
 * press to lift, so the engine sees a matched down and up. setScreen has to follow each window
 * resize, or positions are scaled wrongly.
 */
#include "platform/sdl/SdlInputTranslator.h"

#include <optional>

#include <SDL.h>

#include "engine/input/InputEvents.h"

namespace bl {
namespace {

std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        default:
            return std::nullopt;
    }
}

// SDL numbers touch fingers per device; two devices could share a number, so the device is mixed in.
int64_t touchKey(SDL_TouchID device, SDL_FingerID finger) {
    // Device 1 with finger 2 gives 4294967298. Masking the sign bit keeps keys non-negative, so
    // none can equal kMouse, which is -1.
    return static_cast<int64_t>((static_cast<uint64_t>(device) << 32) ^ static_cast<uint64_t>(finger)) & INT64_MAX;
}

}  // namespace

void SdlInputTranslator::setScreen(glm::ivec2 windowPoints, glm::ivec2 pixels) {
    // At least 1 in each direction: a window of size zero would otherwise make fromWindow divide
    // by zero.
    points_ = glm::max(glm::vec2(windowPoints), glm::vec2(1.0f));
    pixels_ = glm::max(glm::vec2(pixels), glm::vec2(1.0f));
}

// Scales points to pixels and flips y: with 1280x720 points and 2560x1440 pixels, (100, 50)
// becomes (200, 1340).
glm::vec2 SdlInputTranslator::fromWindow(int x, int y) const {
    const glm::vec2 scale = pixels_ / points_;
    return {static_cast<float>(x) * scale.x, pixels_.y - static_cast<float>(y) * scale.y};
}

// SDL gives touches as fractions of the window from the top left: (0.25, 0.25) on 1280x720 pixels
// becomes (320, 540).
glm::vec2 SdlInputTranslator::fromTouch(float x, float y) const { return {x * pixels_.x, (1.0f - y) * pixels_.y}; }

// Tries ids upward from 0 until no pointer holds one: with 0 and 2 down it returns 1. The map is
// finite, so the loop ends.
int SdlInputTranslator::freeFinger() const {
    for (int id = 0;; ++id) {
        bool used = false;
        for (const auto& [key, pointer] : pointers_) used = used || pointer.finger == id;
        if (!used) return id;
    }
}

void SdlInputTranslator::press(int64_t key, glm::vec2 pixel, InputEvents& input) {
    // A second press from a source already down is dropped; it keeps its finger and sends no
    // second down.
    if (pointers_.count(key)) return;
    const int finger = freeFinger();
    pointers_[key] = {finger, pixel};
    input.pointerDown(finger, pixel);
}

void SdlInputTranslator::move(int64_t key, glm::vec2 pixel, InputEvents& input) {
    auto found = pointers_.find(key);
    // An unknown key is a mouse hovering with no button held, or a finger already released by
    // releaseAll; neither reaches the engine.
    if (found == pointers_.end() || found->second.pixel == pixel) return;
    found->second.pixel = pixel;
    input.pointerMove(found->second.finger, pixel);
}

void SdlInputTranslator::lift(int64_t key, glm::vec2 pixel, InputEvents& input) {
    auto found = pointers_.find(key);
    if (found == pointers_.end()) return;
    // A release away from the last known place sends a move first, so the engine sees the pointer
    // arrive before it goes up.
    if (found->second.pixel != pixel) input.pointerMove(found->second.finger, pixel);
    input.pointerUp(found->second.finger, pixel);
    pointers_.erase(found);
}

bool SdlInputTranslator::translate(const SDL_Event& event, InputEvents& input) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Mouse events that SDL makes out of touches are skipped, since the finger events
            // report the same touch.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
            const glm::vec2 pixel = fromWindow(event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN)
                press(kMouse, pixel, input);
            else
                lift(kMouse, pixel, input);
            return true;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            move(kMouse, fromWindow(event.motion.x, event.motion.y), input);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
            const int64_t key = touchKey(event.tfinger.touchId, event.tfinger.fingerId);
            const glm::vec2 pixel = fromTouch(event.tfinger.x, event.tfinger.y);
            if (event.type == SDL_FINGERDOWN)
                press(key, pixel, input);
            else if (event.type == SDL_FINGERMOTION)
                move(key, pixel, input);
            else
                lift(key, pixel, input);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const std::optional<Key> key = keyOf(event.key.keysym.sym);
            if (!key) return false;
            // Key repeats count as handled but send nothing, so holding a key gives one keyDown.
            if (event.type == SDL_KEYUP)
                input.keyUp(*key);
            else if (!event.key.repeat)
                input.keyDown(*key);
            return true;
        }
        default:
            return false;
    }
}

void SdlInputTranslator::releaseAll(InputEvents& input) {
    for (const auto& [key, pointer] : pointers_) input.pointerUp(pointer.finger, pointer.pixel);
    // With the map empty, the real button or finger release that comes later finds nothing in lift
    // and sends no second up.
    pointers_.clear();
}

}  // namespace bl
