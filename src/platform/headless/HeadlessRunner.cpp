/*
 * Drives the engine frame by frame on simulated time. Every run and gesture ends up in step(),
 * which moves the clock, the engine and the sound on by the same 1/60 s. Gestures queue finger or
 * key events first and then step, so the engine meets them in the next frame.
 */
#include "platform/headless/HeadlessRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/input/InputSystem.h"

namespace bl {

HeadlessRunner::HeadlessRunner(HeadlessSettings settings, EngineOptions options)
    : platform_(std::move(settings)), engine_(std::make_unique<Engine>(platform_, std::move(options))) {}

// Members are destroyed in reverse order, so the engine goes before the platform it refers to.
HeadlessRunner::~HeadlessRunner() { engine_->audio().attach(nullptr); }

Scene& HeadlessRunner::scene() { return engine_->scene(); }

int HeadlessRunner::framesIn(double seconds) {
    // Rounding absorbs floating-point error: 0.1 s is 6 frames even if the quotient lands just
    // below 6. Under half a frame gives 0.
    return seconds > 0.0 ? static_cast<int>(std::llround(seconds / frameSeconds)) : 0;
}

void HeadlessRunner::step() {
    platform_.advance(frameSeconds);
    engine_->step(static_cast<float>(frameSeconds));
    platform_.recordingAudio().pull(frameSeconds);
}

void HeadlessRunner::runFor(double seconds) {
    for (int frame = framesIn(seconds); frame > 0; --frame) step();
}

bool HeadlessRunner::runUntil(const std::function<bool()>& done, double maxSeconds) {
    for (int frame = framesIn(maxSeconds); frame > 0; --frame) {
        if (done()) return true;
        step();
    }
    // Asked once more so that a condition met by the last frame still counts; with maxSeconds 0
    // this is the only check.
    return done();
}

void HeadlessRunner::fingerDown(glm::vec2 pixel, int finger) { engine_->input().pointerDown(finger, pixel); }
void HeadlessRunner::fingerMove(glm::vec2 pixel, int finger) { engine_->input().pointerMove(finger, pixel); }
void HeadlessRunner::fingerUp(glm::vec2 pixel, int finger) { engine_->input().pointerUp(finger, pixel); }

void HeadlessRunner::tap(glm::vec2 pixel, int finger) {
    fingerDown(pixel, finger);
    step();
    fingerUp(pixel, finger);
    step();
}

void HeadlessRunner::tapHeld(glm::vec2 pixel, int frames, int finger) {
    fingerDown(pixel, finger);
    for (int frame = std::max(1, frames); frame > 0; --frame) step();
    fingerUp(pixel, finger);
    step();
}

void HeadlessRunner::trace(glm::vec2 from, const std::vector<glm::vec2>& places, glm::vec2 to, int finger) {
    fingerDown(from, finger);
    step();
    glm::vec2 last = from;
    for (const glm::vec2 place : places) {
        // A finger at rest queues no move but still takes its frame, which keeps the stroke's
        // timing.
        if (place != last) fingerMove(place, finger);
        last = place;
        step();
    }
    if (to != last) fingerMove(to, finger);
    fingerUp(to, finger);
    step();
}

void HeadlessRunner::swipe(glm::vec2 from, glm::vec2 to, int finger) { drag(from, to, swipeSeconds, finger); }

void HeadlessRunner::drag(glm::vec2 from, glm::vec2 to, double seconds, int finger) {
    // At least one move, so even a drag of 0 seconds reaches its end. A swipe of 0.1 s makes 6
    // moves, from 1/6 of the way to 6/6, and takes 8 frames with press and release.
    const int frames = std::max(1, framesIn(seconds));
    fingerDown(from, finger);
    step();
    for (int frame = 1; frame <= frames; ++frame) {
        fingerMove(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)), finger);
        step();
    }
    fingerUp(to, finger);
    step();
}

void HeadlessRunner::pressKey(Key key) {
    engine_->input().keyDown(key);
    step();
    engine_->input().keyUp(key);
    step();
}

}  // namespace bl
