// The fluent handle: every option looks its tween up by number and does nothing once it is gone.
#include "engine/tween/Tween.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenTrack.h"

namespace bl {

// Looked up afresh on each use, because the system frees a track some time after it finishes. An
// empty handle has no system and gives null, as does a track that has finished or whose node is
// gone.
TweenTrack* Tween::track() const { return system_ ? system_->find(id_) : nullptr; }

bool Tween::isRunning() const { return track() != nullptr; }

Tween& Tween::ease(Easing easing) {
    if (TweenTrack* t = track()) t->easing = easing;
    return *this;
}

Tween& Tween::ease(std::string_view easingName) {
    if (auto easing = easingFromName(easingName)) return ease(*easing);
    Log::warning("Unknown easing \"" + std::string(easingName) + "\"");
    return *this;
}

Tween& Tween::delay(float seconds) {
    // The delay is frozen once the tween has begun. A delayed call never goes through begin in
    // TweenSystem, so a handle to one can still move its due time.
    if (TweenTrack* t = track(); t && !t->begun) t->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::giveFrom(const glm::vec4& value, int size) {
    TweenTrack* t = track();
    // A missing track short-circuits the test, so a tween that is gone stays silent and only a
    // misfit in size is logged.
    if (t && !t->giveFrom(value, size, system_->hints()))
        Log::warning("A tween's from value does not fit what it moves (" + std::to_string(size) + " components)");
    return *this;
}

Tween& Tween::from(float value) { return giveFrom(packTweenValue(value), 1); }
Tween& Tween::from(const glm::vec2& value) { return giveFrom(packTweenValue(value), 2); }
Tween& Tween::from(const glm::vec3& value) { return giveFrom(packTweenValue(value), 3); }
Tween& Tween::from(const glm::vec4& value) { return giveFrom(value, 4); }

Tween& Tween::loops(int legs) {
    // Any negative count becomes -1 and zero becomes a single leg: -5 gives -1, 0 gives 1, 3 stays
    // 3.
    if (TweenTrack* t = track()) t->legs = legs < 0 ? -1 : std::max(1, legs);
    return *this;
}

Tween& Tween::setRelative(bool relative) {
    if (TweenTrack* t = track(); t && !t->begun) t->relative = relative;
    return *this;
}

Tween& Tween::setId(std::string id) {
    if (TweenTrack* t = track()) t->name = std::move(id);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    // Replaces the earlier callback. On a delayed call this slot holds the call itself, so setting
    // it swaps out what will run.
    if (TweenTrack* t = track()) t->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> callback) {
    if (TweenTrack* t = track()) t->onUpdate = std::move(callback);
    return *this;
}

void Tween::kill(bool complete) {
    if (system_) system_->kill(id_, complete);
}

}  // namespace bl
