// Owns a headless platform and an engine and runs frames of 1/60 s as fast as the machine allows. Its
// fingers and keys go through the engine's real input queue, exactly as a platform's events would.
// Finger positions are pixels with the origin at the bottom left, y up.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/input/Key.h"
#include "platform/headless/HeadlessPlatform.h"

namespace bl {

class HeadlessRunner {
public:
    static constexpr double frameSeconds = 1.0 / 60.0;
    // A swipe's finger moves for this long (well within the 0.5 s a swipe may take).
    static constexpr double swipeSeconds = 0.1;

    explicit HeadlessRunner(HeadlessSettings settings = {}, EngineOptions options = {});
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    HeadlessPlatform& platform() { return platform_; }
    Engine& engine() { return *engine_; }
    Scene& scene();
    double time() const { return engine_->time(); }
    glm::vec2 screenSize() const { return glm::vec2(platform_.screenSize()); }

    // One frame: the clock moves on, the engine steps, the mixer is pulled for the frame's sound.
    void step();
    // As many whole frames as fit in seconds (rounded to the nearest frame).
    void runFor(double seconds);
    // Steps until done() holds (checked before each frame); false when maxSeconds passed first.
    bool runUntil(const std::function<bool()>& done, double maxSeconds);

    // --- fingers: each call queues one event for the next frame
    void fingerDown(glm::vec2 pixel, int finger = 0);
    void fingerMove(glm::vec2 pixel, int finger = 0);
    void fingerUp(glm::vec2 pixel, int finger = 0);

    // Down, one frame, up, one frame: a tap at the pixel.
    void tap(glm::vec2 pixel, int finger = 0);
    // Down, held for frames (at least one), up, one frame: a tap that took that long.
    void tapHeld(glm::vec2 pixel, int frames, int finger = 0);
    // A hand-drawn stroke: down at from, one frame; then the finger's place at each frame (moved only where
    // it changed); then up at to, one frame. The recorder writes strokes this way.
    void trace(glm::vec2 from, const std::vector<glm::vec2>& places, glm::vec2 to, int finger = 0);
    // A quick stroke from → to (swipeSeconds), released at once.
    void swipe(glm::vec2 from, glm::vec2 to, int finger = 0);
    // A held finger moving from → to over seconds, one move per frame, then released.
    void drag(glm::vec2 from, glm::vec2 to, double seconds, int finger = 0);
    // Down, one frame, up, one frame.
    void pressKey(Key key);

    // Whole frames in seconds, rounded to the nearest.
    static int framesIn(double seconds);

private:
    HeadlessPlatform platform_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace bl
