// The page's touches, mouse and keys as the engine's input: every touch is a finger of its own, the
// mouse's main button is one finger, Escape is the back key and Enter the enter key. Positions are
// device pixels with the origin at the canvas's bottom left, y up, as on the other platforms. A finger
// gets the lowest id not in use.
#pragma once

#include <cstdint>
#include <map>

#include <glm/glm.hpp>

namespace bl {

class InputSystem;

class WebInput {
public:
    explicit WebInput(InputSystem& input) : input_(input) {}
    // Listens to the canvas and the window from now on.
    void listen(const char* canvasSelector);
    // The canvas's size in CSS pixels and in device pixels (they differ by the device pixel ratio).
    void setScreen(glm::vec2 cssSize, glm::ivec2 pixels);
    // Lifts every finger still down where it last was (the page was hidden).
    void releaseAll();

    void press(int64_t key, glm::vec2 css);
    void move(int64_t key, glm::vec2 css);
    void lift(int64_t key, glm::vec2 css);
    InputSystem& input() { return input_; }

    static constexpr int64_t kMouse = -1;  // touches keep the browser's own (non-negative) identifiers

private:
    struct Pointer {
        int finger = 0;
        glm::vec2 pixel{0.0f};
    };

    glm::vec2 toPixel(glm::vec2 css) const;
    int freeFinger() const;

    InputSystem& input_;
    glm::vec2 css_{1.0f};
    glm::vec2 pixels_{1.0f};
    std::map<int64_t, Pointer> pointers_;
};

}  // namespace bl
