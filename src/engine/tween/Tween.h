// A handle to one tween, for setting its options fluently and for asking after it.
// It holds only the system and the tween's number, so it never dangles: once the tween has completed
// or been killed, every option is ignored and isRunning() reads false.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/tween/Easing.h"
#include "engine/tween/TweenValue.h"

namespace bl {

class TweenSystem;
struct TweenTrack;

class Tween {
public:
    Tween() = default;
    Tween(TweenSystem* system, TweenId id) : system_(system), id_(id) {}

    TweenId id() const { return id_; }
    // True from creation (start delay included) until it completes or is killed.
    bool isRunning() const;

    Tween& ease(Easing easing);
    // By name ("InOutSine", "out-back"); an unknown name is logged and the easing stays as it was.
    Tween& ease(std::string_view easingName);
    // Seconds of game time before the tween starts and reads its start value.
    Tween& delay(float seconds);
    // Puts the target at this value now and starts from it. One number sets every component of a
    // vector (a uniform scale); a one-axis tween takes one number.
    Tween& from(float value);
    Tween& from(const glm::vec2& value);
    Tween& from(const glm::vec3& value);
    Tween& from(const glm::vec4& value);
    // Legs of ping-pong: 1 goes there, 2 there and back, 9 ends at the far end, -1 never ends.
    Tween& loops(int legs);
    // The "to" value is an offset from the start value (rotations then turn exactly that far).
    Tween& setRelative(bool relative = true);
    // A name several tweens may share, for TweenSystem::kill(std::string_view).
    Tween& setId(std::string id);
    // After the final value is applied; the tween no longer counts as running inside it.
    Tween& onComplete(std::function<void()> callback);
    // After every step's value is applied.
    Tween& onUpdate(std::function<void()> callback);

    // Without firing its completion, or after applying the final value and firing it.
    void kill(bool complete = false);

private:
    TweenTrack* track() const;
    Tween& giveFrom(const glm::vec4& value, int size);

    TweenSystem* system_ = nullptr;
    TweenId id_ = 0;
};

}  // namespace bl
