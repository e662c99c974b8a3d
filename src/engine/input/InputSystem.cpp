/*
 * Collects pointer and key events in a queue and replays them in arrival order once dispatch() is
 * called. A press creates a Finger record, moves update it in place, and the release takes it out
 * and classifies it as tap, swipe or neither. The interface is asked first at a press and a
 * release, and its answer decides whether colliders are picked at all. The list of selected
 * objects and the last tap outlive a single dispatch, so later presses and releases depend on what
 * earlier ones left there.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/SafeCall.h"
#include "engine/input/Picker.h"
#include "engine/input/Selectable.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TapSwallowingLayer.h"
#include "engine/ui/UiSystem.h"

namespace bl {
namespace {

// Listeners are game code: an exception is logged and the frame goes on.
template <class E, class... A>
void report(const char* what, const E& event, const A&... args) {
    safeCall(what, [&] { event.invoke(args...); });
}

UiSystem* interfaceSystem() {
    Engine* engine = Engine::currentOrNull();
    return engine ? &engine->ui() : nullptr;
}

}  // namespace

void InputSystem::pointerDown(int fingerId, glm::vec2 pixel) {
    queue_.push_back({Queued::Kind::Down, fingerId, pixel});
}
void InputSystem::pointerMove(int fingerId, glm::vec2 pixel) {
    queue_.push_back({Queued::Kind::Move, fingerId, pixel});
}
void InputSystem::pointerUp(int fingerId, glm::vec2 pixel) { queue_.push_back({Queued::Kind::Up, fingerId, pixel}); }
void InputSystem::keyDown(Key key) { queue_.push_back({Queued::Kind::KeyDown, 0, {}, key}); }
void InputSystem::keyUp(Key key) { queue_.push_back({Queued::Kind::KeyUp, 0, {}, key}); }

// The pointer leads into fingers_, so it is good only until the next press or release changes that
// vector.
const Finger* InputSystem::finger(int id) const {
    for (const Finger& f : fingers_)
        if (f.id == id) return &f;
    return nullptr;
}

Selectable* InputSystem::selectableUnder(const Finger& finger) const {
    Engine* engine = Engine::currentOrNull();
    return engine ? Picker::selectableUnder(engine->scene(), finger.pixel) : nullptr;
}

glm::vec2 InputSystem::screenSize() const {
    if (Engine* engine = Engine::currentOrNull()) return glm::vec2(engine->platform().screenSize());
    return {1280.0f, 720.0f};
}

void InputSystem::dispatch(Scene& scene, double now) {
    // Cleared before the replay, so an edge lasts until the next dispatch. A key pressed and
    // released within one batch still counts as pressed this frame, although isKeyDown() is false
    // afterwards.
    pressedThisFrame_.fill(false);
    // Whatever listeners queue now belongs to the next frame.
    std::vector<Queued> events;
    events.swap(queue_);
    // Queued events carry no time of their own: all of them get this dispatch's now, so a press
    // and release replayed together have an age of 0.
    for (const Queued& e : events) {
        switch (e.kind) {
            case Queued::Kind::Down:
                fingerDown(scene, e.fingerId, e.pixel, now);
                break;
            case Queued::Kind::Move:
                fingerMove(e.fingerId, e.pixel);
                break;
            case Queued::Kind::Up:
                fingerUp(scene, e.fingerId, e.pixel, now);
                break;
            case Queued::Kind::KeyDown:
                // Only the change from up to down is an edge; a repeated KeyDown of a held key
                // sets nothing new.
                if (!down_[index(e.key)]) pressedThisFrame_[index(e.key)] = true;
                down_[index(e.key)] = true;
                break;
            case Queued::Kind::KeyUp:
                down_[index(e.key)] = false;
                break;
        }
    }
    for (size_t i = 0; i < fingers_.size(); ++i) {
        // The index and the copy keep the loop free of iterators and references into fingers_
        // while listeners run.
        const Finger held = fingers_[i];
        report("finger held", onFingerHeld, held, held.screenDelta());
    }
    events.clear();
    // Swapped back only when listeners queued nothing during the replay; otherwise their events
    // would end up in the local vector and be lost.
    if (queue_.empty()) queue_.swap(events);  // reuse the buffer
}

void InputSystem::fingerDown(Scene& scene, int id, glm::vec2 pixel, double now) {
    if (isFingerDown(id)) {  // a repeated press of a finger that is down is only a move
        fingerMove(id, pixel);
        return;
    }
    Finger finger;
    finger.id = id;
    finger.startPixel = finger.pixel = pixel;
    finger.startTime = now;
    UiSystem* ui = interfaceSystem();
    Node* element = ui ? ui->raycast(scene, pixel) : nullptr;
    finger.startedOverInterface = element != nullptr;
    finger.startedOverSwallowingLayer = TapSwallowingLayer::holds(element);

    // A touch on the interface selects nothing behind it; selections kept after their finger went up
    // give way to the new touch.
    Selectable* hit = element ? nullptr : Picker::selectableOf(Picker::pickColliders(scene, pixel));
    // A selection whose finger is still down survives, so two fingers can hold two objects. One
    // whose finger has gone up is dropped unless this press hits it again.
    for (auto& handle : selected_)
        if (Selectable* s = handle.get(); s && s != hit && !isFingerDown(s->finger_)) s->deselect();
    // Removes handles whose object is gone or no longer selected, which lets the push below add an
    // object without making a duplicate.
    std::erase_if(selected_, [](const Handle<Selectable>& h) { return !h || !h->isSelected(); });
    if (hit) {
        if (!hit->isSelected()) selected_.push_back(hit);
        // Selecting again hands the object to the new finger: if finger 1 held it and finger 2
        // lands on it, the release of finger 1 no longer deselects it.
        hit->select(id);
    }

    // Added before the interface and the listeners are called, so they already find this finger
    // through finger(id).
    fingers_.push_back(finger);
    if (ui) safeCall("interface pointer down", [&] { ui->onPointerDown(id, element, pixel); });
    report("finger down", onFingerDown, finger);
}

void InputSystem::fingerMove(int id, glm::vec2 pixel) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
    // Moves of a finger that never went down here, or has already gone up, are dropped.
    if (it == fingers_.end()) return;
    it->pixel = pixel;
    // A running maximum, not the current distance: a finger that strays 50 pixels and comes back
    // keeps 50 and may no longer count as a tap.
    it->travel = std::max(it->travel, glm::distance(pixel, it->startPixel));
    if (UiSystem* ui = interfaceSystem()) safeCall("interface pointer move", [&] { ui->onPointerMove(id, pixel); });
}

void InputSystem::fingerUp(Scene& scene, int id, glm::vec2 pixel, double now) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
    if (it == fingers_.end()) return;
    // Copied and removed before anything is reported, so during the release reports this finger is
    // no longer in fingers() and the copy cannot be disturbed by changes to the vector.
    Finger finger = *it;
    fingers_.erase(it);
    finger.pixel = pixel;
    // The release may be at a pixel no move announced, so it counts toward the travel as well.
    finger.travel = std::max(finger.travel, glm::distance(pixel, finger.startPixel));
    finger.isDown = false;

    UiSystem* ui = interfaceSystem();
    Node* element = ui ? ui->raycast(scene, pixel) : nullptr;
    if (ui) safeCall("interface pointer up", [&] { ui->onPointerUp(id, element, pixel); });

    const ReleaseGesture gesture = classifyRelease(finger, now, screenSize(), thresholds);
    finger.swiped = gesture.swipe;
    if (gesture.tap && (finger.startedOverSwallowingLayer || TapSwallowingLayer::holds(element))) {
        lastTap_.valid = false;  // the layer's own tap: the scene hears nothing of it
    } else if (gesture.tap) {
        finger.tapCount = countTap(finger, now);
        report("finger tap", onFingerTap, finger);
    } else {
        // A release that is no tap breaks the series: tap, swipe, tap gives the counts 1, none, 1.
        lastTap_.valid = false;
    }
    if (gesture.swipe) {
        report("swipe", onSwipe, finger, gesture.swipeInfo);
        if (gesture.swipeInfo.sideways < 0) report("swipe left", onSwipeLeft, finger);
        if (gesture.swipeInfo.sideways > 0) report("swipe right", onSwipeRight, finger);
    }
    // The raycast above already found no interface element here, so testing the colliders alone is
    // enough.
    if (!gesture.swipe && !finger.startedOverInterface && !element)
        if (Selectable* over = Picker::selectableOf(Picker::pickColliders(scene, pixel)))
            report("finger released over a selectable", over->onFingerReleased, finger);
    // Comes after the tap, swipe and released-over reports, so their listeners still see the
    // object as selected.
    releaseSelections(id);
    report("finger up", onFingerUp, finger);
}

int InputSystem::countTap(const Finger& finger, double now) {
    // With the default 0.02 on a 1280 by 720 screen the diagonal is about 1469 pixels, so the next
    // tap must lie within about 29 pixels.
    const float spot = thresholds.multiTapSpot * glm::length(screenSize());
    // The pause runs from the last release to this press. With the default 0.3 s, a release at
    // 10.00 followed by a press at 10.25 continues the series, while a press at 10.35 starts again
    // at 1.
    const bool follows = lastTap_.valid && finger.startTime - lastTap_.releaseTime <= thresholds.multiTapSeconds &&
                         glm::distance(finger.pixel, lastTap_.pixel) <= spot;
    const int count = follows ? lastTap_.count + 1 : 1;
    // Each tap becomes the reference for the next, so in a series the spot and pause are measured
    // from the previous tap, not from the first.
    lastTap_ = {true, finger.pixel, now, count};
    return count;
}

void InputSystem::releaseSelections(int fingerId) {
    // Only objects this finger still owns are let go; those without deselectOnFingerUp stay
    // selected until a later press drops them.
    for (auto& handle : selected_)
        if (Selectable* s = handle.get(); s && s->isSelected() && s->finger_ == fingerId && s->deselectOnFingerUp)
            s->deselect();
    std::erase_if(selected_, [](const Handle<Selectable>& h) { return !h || !h->isSelected(); });
}

}  // namespace bl
