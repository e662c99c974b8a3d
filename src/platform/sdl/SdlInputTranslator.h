// Turns SDL's input events into the engine's input queue: the mouse's left button is one finger, every
// touch is a finger of its own (several at once), Escape (and a phone's back key) is the back key, Space
// the screenshot key, Enter the enter key. Pixels have their origin at the bottom left, y up, in drawable
// pixels, exactly as the headless platform gives them. A finger gets the lowest id not in use.
#pragma once

#include <cstdint>
#include <map>

#include <glm/glm.hpp>

union SDL_Event;

namespace bl {

class InputEvents;

class SdlInputTranslator {
public:
    // The window in SDL's window coordinates and in drawable pixels (they differ on high-DPI screens).
    void setScreen(glm::ivec2 windowPoints, glm::ivec2 pixels);
    // Feeds one event to input; false when the event is not input.
    bool translate(const SDL_Event& event, InputEvents& input);
    // Lifts every finger still down where it last was (the window lost focus).
    void releaseAll(InputEvents& input);

private:
    struct Pointer {
        int finger = 0;
        glm::vec2 pixel{0.0f};
    };

    glm::vec2 fromWindow(int x, int y) const;
    glm::vec2 fromTouch(float x, float y) const;
    int freeFinger() const;
    void press(int64_t key, glm::vec2 pixel, InputEvents& input);
    void move(int64_t key, glm::vec2 pixel, InputEvents& input);
    void lift(int64_t key, glm::vec2 pixel, InputEvents& input);

    static constexpr int64_t kMouse = -1;  // touch fingers keep SDL's own (non-negative) ids
    glm::vec2 points_{1.0f};
    glm::vec2 pixels_{1.0f};
    std::map<int64_t, Pointer> pointers_;
};

}  // namespace bl
