/*
 * Queues raw pointer and key events and replays them to the engine one frame at a time, writing a
 * script line for each finished gesture. Each beforeStep call acts on the current state: idle
 * takes the next press from the queue, a touch follows its finger, and a held key is released.
 * Pixels pass through place first, so the engine and the written line share the same rounded
 * position. lineEnd_ marks the frame the script has reached, and a gap between it and the next
 * press becomes a wait line.
 */
#include "platform/headless/script/TouchRecorder.h"

#include <cmath>
#include <cstdio>

#include "platform/headless/script/ScreenFraction.h"

namespace bl {

// Each side is held to at least 1, so the divisions in place never divide by zero.
TouchRecorder::TouchRecorder(glm::ivec2 screen, LineSink sink)
    : screen_(glm::max(glm::vec2(screen), glm::vec2(1.0f))), sink_(std::move(sink)) {}

void TouchRecorder::pointerDown(int fingerId, glm::vec2 pixel) { queue_.push_back({Raw::Kind::Down, fingerId, pixel}); }
void TouchRecorder::pointerMove(int fingerId, glm::vec2 pixel) { queue_.push_back({Raw::Kind::Move, fingerId, pixel}); }
void TouchRecorder::pointerUp(int fingerId, glm::vec2 pixel) { queue_.push_back({Raw::Kind::Up, fingerId, pixel}); }
void TouchRecorder::keyDown(Key key) { queue_.push_back({Raw::Kind::KeyDown, 0, {}, key}); }
void TouchRecorder::keyUp(Key key) { queue_.push_back({Raw::Kind::KeyUp, 0, {}, key}); }

// Converts frames at 60 a second and strips trailing zeros, then a bare point: 30 frames give
// "0.5000" and then "0.5", 60 give "1.0000", "1." and then "1", and 1 frame gives "0.0167".
std::string TouchRecorder::secondsText(long long frames) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(frames) / 60.0);
    std::string written(text);
    while (written.back() == '0') written.pop_back();
    if (written.back() == '.') written.pop_back();
    return written;
}

// The pixel a replay computes from the fractions written for this one.
TouchRecorder::Place TouchRecorder::place(glm::vec2 pixel) const {
    Place at;
    at.x = formatFraction(pixel.x / screen_.x);
    // Script fractions count y from the opposite edge to pixels, so pixel y 0 is written as 1.
    at.y = formatFraction(1.0 - pixel.y / screen_.y);
    at.pixel = fractionPixel(screen_, readNumber(at.x).value_or(0.0), readNumber(at.y).value_or(0.0));
    return at;
}

void TouchRecorder::writeWaitUntil(long long frame) {
    // With lineEnd_ still at its initial 1, a press in frame 31 first writes a wait of 30 frames,
    // "wait 0.5"; a press right at lineEnd_ needs no wait.
    if (frame > lineEnd_) sink_("wait " + secondsText(frame - lineEnd_));
    lineEnd_ = std::max(lineEnd_, frame);
}

void TouchRecorder::catchUp() { writeWaitUntil(frame_); }

std::string TouchRecorder::waitUntilNow() const {
    // During a touch or a held key there is no wait to report, because the line still to come or
    // just written covers those frames.
    return frame_ > lineEnd_ && state_ == State::Idle ? "wait " + secondsText(frame_ - lineEnd_) : std::string();
}

void TouchRecorder::beforeStep(InputEvents& engine) {
    if (frame_ > 0) {
        switch (state_) {
            case State::KeyHeld:
                engine.keyUp(heldKey_);
                state_ = State::Idle;
                // The release uses up this frame, so a key pressed in frame 10 comes up in frame
                // 11 and the next line starts at frame 12.
                lineEnd_ = frame_ + 1;
                break;
            case State::Touch:
                followTouch(engine);
                break;
            case State::Idle:
                startFromQueue(engine);
                break;
        }
    }
    ++frame_;
}

// Takes the first event that starts a line; what cannot start one (a stray move or release) is dropped.
void TouchRecorder::startFromQueue(InputEvents& engine) {
    while (!queue_.empty()) {
        const Raw raw = queue_.front();
        queue_.pop_front();
        if (raw.kind == Raw::Kind::KeyDown && (raw.key == Key::Back || raw.key == Key::Space)) {
            writeWaitUntil(frame_);
            engine.keyDown(raw.key);
            heldKey_ = raw.key;
            state_ = State::KeyHeld;
            ++presses_;
            sink_(std::string("key ") + (raw.key == Key::Back ? "back" : "space"));
            return;
        }
        if (raw.kind == Raw::Kind::Down) {
            writeWaitUntil(frame_);
            pressed_ = place(raw.pixel);
            // The engine is always given finger 0, whatever id the platform used; touchFinger_
            // keeps the real id for filtering the queue.
            engine.pointerDown(0, pressed_.pixel);
            state_ = State::Touch;
            touchFinger_ = raw.finger;
            touchStart_ = frame_;
            last_ = pressed_.pixel;
            moved_ = false;
            places_.clear();
            ++presses_;
            return;
        }
    }
}

// This frame's place of the finger (its last move), or its release; other fingers' events are dropped,
// keys wait for the end of the touch.
void TouchRecorder::followTouch(InputEvents& engine) {
    // Several moves queued within one frame collapse into the last one, so the engine gets at most
    // one place per step here.
    const glm::vec2* latest = nullptr;
    glm::vec2 latestPixel{0.0f};
    for (auto it = queue_.begin(); it != queue_.end();) {
        if (it->kind == Raw::Kind::KeyDown || it->kind == Raw::Kind::KeyUp) {
            ++it;
            continue;
        }
        if (it->finger != touchFinger_) {
            it = queue_.erase(it);
            continue;
        }
        const Raw raw = *it;
        it = queue_.erase(it);
        if (raw.kind == Raw::Kind::Up) {
            const Place release = place(raw.pixel);
            // A stroke released in the frame after its press moves there first and lifts a frame later:
            // a drag line holds the finger for at least one place.
            if (places_.empty() && release.pixel != last_) {
                // Back at the front of the queue, the release is met again on the next step;
                // places_ then has an entry, so it ends the touch.
                queue_.push_front(raw);
                latestPixel = raw.pixel;
                latest = &latestPixel;
                break;
            }
            endTouch(engine, release);
            return;
        }
        if (raw.kind == Raw::Kind::Move) {
            latestPixel = raw.pixel;
            latest = &latestPixel;
        }
    }
    Place now = latest ? place(*latest) : Place{};
    // Rounded places are compared, so a jitter too small to change the written fraction is no move
    // and the touch can still become a tap.
    if (latest && now.pixel != last_) {
        engine.pointerMove(0, now.pixel);
        last_ = now.pixel;
        moved_ = true;
        places_.push_back(now.x + " " + now.y);
    } else {
        // A still frame repeats the previous place, or the press if there is none, because places_
        // must gain exactly one entry per followed frame.
        places_.push_back(places_.empty() ? pressed_.x + " " + pressed_.y : places_.back());
    }
}

void TouchRecorder::endTouch(InputEvents& engine, const Place& release) {
    if (release.pixel != last_) {
        engine.pointerMove(0, release.pixel);
        moved_ = true;
    }
    engine.pointerUp(0, release.pixel);
    // A press in frame 10 released in frame 13 is held for 3 frames and has 2 places, from frames
    // 11 and 12. The drag line relies on this: it refuses points unless their count plus one
    // equals the held frames.
    const long long held = frame_ - touchStart_;
    std::string line;
    if (!moved_) {
        // One frame is what tap-at assumes without SECONDS, so the number is left out then.
        line = "tap-at " + pressed_.x + " " + pressed_.y + (held == 1 ? "" : " " + secondsText(held));
    } else {
        line = "drag " + pressed_.x + " " + pressed_.y + " " + release.x + " " + release.y + " " + secondsText(held);
        for (const std::string& at : places_) line += " " + at;
    }
    state_ = State::Idle;
    lineEnd_ = frame_ + 1;
    sink_(line);
}

}  // namespace bl
