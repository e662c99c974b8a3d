// Fingers, keys, gestures and selection. The platform queues what happened since the last frame; at the
// start of each frame dispatch() replays the queue in order through the interface and the picker and
// raises the reports below, then reports every finger still down as held.
//
// At a release the reports come in this order: tap, swipe (left/right and four-way), "released over" the
// selectable under the release point (never after a swipe, nor for a finger that started over the
// interface or ends over it), deselect-on-release, finger up. A tap that starts or ends over a layer that
// keeps its taps (a menu, an advertisement card: TapSwallowingLayer) is reported to no tap listener.
#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/input/Finger.h"
#include "engine/input/Gestures.h"
#include "engine/input/InputEvents.h"
#include "engine/input/Key.h"

namespace bl {

class Scene;
class Selectable;

class InputSystem : public InputEvents {
public:
    // --- filled by the platform (pixels: origin bottom left, y up)
    void pointerDown(int fingerId, glm::vec2 pixel) override;
    void pointerMove(int fingerId, glm::vec2 pixel) override;
    void pointerUp(int fingerId, glm::vec2 pixel) override;
    void keyDown(Key key) override;
    void keyUp(Key key) override;

    // Turns the events queued since the last frame into finger, gesture and selectable reports.
    void dispatch(Scene& scene, double now);

    // --- keys: "goes down in this frame" is an edge; holding a key down reports it once
    bool wasKeyPressedThisFrame(Key key) const { return pressedThisFrame_[index(key)]; }
    bool isKeyDown(Key key) const { return down_[index(key)]; }

    // --- fingers now on the screen
    const std::vector<Finger>& fingers() const { return fingers_; }
    const Finger* finger(int id) const;
    // The selectable under the finger's current (or release) pixel, in the current engine's scene.
    Selectable* selectableUnder(const Finger& finger) const;

    GestureThresholds thresholds;

    Event<const Finger&> onFingerDown;
    // Every frame while the finger is down, with its current minus start pixel.
    Event<const Finger&, glm::vec2> onFingerHeld;
    Event<const Finger&> onFingerUp;
    // A tap; finger.tapCount says which (2 for a double tap).
    Event<const Finger&> onFingerTap;
    Event<const Finger&, const Swipe&> onSwipe;
    Event<const Finger&> onSwipeLeft;
    Event<const Finger&> onSwipeRight;

private:
    struct Queued {
        enum class Kind { Down, Move, Up, KeyDown, KeyUp } kind;
        int fingerId = 0;
        glm::vec2 pixel{0.0f};
        Key key = Key::Back;
    };
    struct LastTap {
        bool valid = false;
        glm::vec2 pixel{0.0f};
        double releaseTime = 0.0;
        int count = 0;
    };

    static size_t index(Key key) { return static_cast<size_t>(key); }
    void fingerDown(Scene& scene, int id, glm::vec2 pixel, double now);
    void fingerMove(int id, glm::vec2 pixel);
    void fingerUp(Scene& scene, int id, glm::vec2 pixel, double now);
    int countTap(const Finger& finger, double now);
    void releaseSelections(int fingerId);  // deselect-on-release for what this finger selected
    bool isFingerDown(int id) const { return finger(id) != nullptr; }
    glm::vec2 screenSize() const;

    std::vector<Queued> queue_;
    std::vector<Finger> fingers_;
    std::vector<Handle<Selectable>> selected_;
    LastTap lastTap_;
    std::array<bool, static_cast<size_t>(Key::Count)> down_{};
    std::array<bool, static_cast<size_t>(Key::Count)> pressedThisFrame_{};
};

}  // namespace bl
