// Tweens and delayed calls on the game clock. Reach it as Engine::current().tweens().
//
//   tweens.moveLocal(node, {0, 1, 0}, 0.9f).ease(Easing::InOutSine).delay(0.2f).onComplete(done);
//   tweens.delayedCall(0.15f, [] { ... }, node);   // owned: counts for isTweening(node), dies with it
//
// Tweens belong to their target node (not to a component): kill(node) stops every tween on it and
// every call it owns, and a destroyed node's tweens die silently. Inactive nodes keep tweening.
// Creating or killing tweens inside any callback is safe.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/EulerHints.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace bl {

class Node;
struct TweenChannel;
struct TweenTrack;

class TweenSystem {
public:
    TweenSystem();
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // --- moves (a "to" value; .setRelative() makes it an offset)
    Tween moveLocal(Node* node, const glm::vec3& to, float duration);
    Tween moveLocalAxis(Node* node, Axis axis, float to, float duration);
    Tween moveLocalX(Node* node, float to, float duration) { return moveLocalAxis(node, Axis::X, to, duration); }
    Tween moveLocalY(Node* node, float to, float duration) { return moveLocalAxis(node, Axis::Y, to, duration); }
    Tween moveLocalZ(Node* node, float to, float duration) { return moveLocalAxis(node, Axis::Z, to, duration); }
    Tween moveLocalBy(Node* node, const glm::vec3& offset, float duration);
    Tween moveWorld(Node* node, const glm::vec3& to, float duration);
    // A cubic Bézier from the start through two control points to `to`, in local space; the easing
    // shapes the curve parameter.
    Tween pathLocal(Node* node, const glm::vec3& control1, const glm::vec3& control2, const glm::vec3& to,
                    float duration);

    // --- rotations, in Euler degrees. "To" rotations take the shortest way on each axis; relative ones
    // add the angles linearly and turn exactly as far as asked (220° goes the long way).
    Tween rotateLocal(Node* node, const glm::vec3& toEuler, float duration);
    Tween rotateLocalBy(Node* node, const glm::vec3& degrees, float duration);
    // One angle; the other two stay as they were at the start.
    Tween rotateLocalAxis(Node* node, Axis axis, float toDegrees, float duration);
    Tween rotateWorld(Node* node, const glm::vec3& toEuler, float duration);

    // --- scale
    Tween scaleLocal(Node* node, const glm::vec3& to, float duration);
    Tween scaleLocal(Node* node, float to, float duration) { return scaleLocal(node, glm::vec3(to), duration); }

    // --- any value of target reached through a getter and a setter (alpha, anchored position, …).
    // T is float, glm::vec2, glm::vec3 or glm::vec4. The tween belongs to target and dies with it,
    // so the setter is never called once target is gone.
    template <class T>
    Tween property(Node* target, std::type_identity_t<std::function<T()>> get,
                   std::type_identity_t<std::function<void(T)>> set, const T& to, float duration) {
        return addProperty(
            target, [get = std::move(get)] { return get ? packTweenValue<T>(get()) : glm::vec4(0.0f); },
            [set = std::move(set)](const glm::vec4& v) {
                if (set) set(unpackTweenValue<T>(v));
            },
            packTweenValue(to), tweenValueSize<T>(), duration);
    }

    // --- a plain value from → to, handed to onStep at every step (the from value at once). With an
    // owner it counts for isTweening(owner) and dies with it.
    template <class T>
    Tween value(const T& from, const T& to, float duration, std::type_identity_t<std::function<void(T)>> onStep,
                Node* owner = nullptr) {
        return addValue(
            packTweenValue(from), packTweenValue(to),
            [onStep = std::move(onStep)](const glm::vec4& v) {
                if (onStep) onStep(unpackTweenValue<T>(v));
            },
            tweenValueSize<T>(), duration, owner);
    }

    // --- calls after delay seconds of game time. An owned call counts for isTweening(owner) and
    // dies with it. A repeating call runs every interval seconds until killed.
    TweenId delayedCall(float delay, std::function<void()> call, Node* owner = nullptr);
    TweenId repeatingCall(float interval, std::function<void()> call, Node* owner = nullptr);

    // --- control. complete = true applies each final value and fires completions (a pending delayed
    // call runs) before the kill; repeating calls just stop.
    // Every tween targeting node and every call owned by it (not those of its children); how many.
    int kill(Node* node, bool complete = false);
    bool kill(TweenId id, bool complete = false);
    // Everything given this id with Tween::setId.
    int kill(std::string_view id, bool complete = false);
    void killAll(bool complete = false);

    // True while a tween targets node or a call it owns is pending (start delays included).
    bool isTweening(const Node* node) const;
    bool isRunning(TweenId id) const;
    // A handle to a live tween or call (an empty one when it is gone), e.g. to set options on a call.
    Tween handle(TweenId id);
    // Live tweens and calls.
    int count() const;
    // What a "wait until things settle" has to wait for: every tween that ends by itself, and the
    // delayed calls due within `seconds`. Endless motions and repeating calls never end, and a far
    // timer (the next change of music) is not motion, so neither counts.
    int countSettling(double seconds) const;
    // The same, leaving out the tracks whose node ignore accepts (speech boards that run out by themselves).
    int countSettling(double seconds, const std::function<bool(const Node&)>& ignore) const;

    // Runs everything due up to game time now: completions and calls by due time, ties in creation
    // order; running tweens step at now. Anything made during the update first runs at the next one.
    // Clocks start at creation: at the engine's frame time, or at the due time of the callback that
    // made them; a system driven by hand without an engine starts them at their first update.
    void update(double now);
    // The time of the latest update.
    double time() const { return now_; }

private:
    friend class Tween;

    Tween addNodeTween(Node* node, TweenChannel channel, const glm::vec4& to, float duration);
    Tween addProperty(Node* target, std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
                      const glm::vec4& to, int size, float duration);
    Tween addValue(const glm::vec4& from, const glm::vec4& to, std::function<void(const glm::vec4&)> onStep, int size,
                   float duration, Node* owner);
    TweenTrack& addTrack(Node* node);
    double creationTime() const;
    TweenTrack* find(TweenId id) const;
    EulerHints& hints() { return hints_; }

    void collectDue(double now);
    void run(TweenTrack& track, double eventTime, double now);
    void complete(TweenTrack& track);
    template <class Match>
    int killWhere(Match match, bool complete);
    void removeFinished();

    std::vector<std::unique_ptr<TweenTrack>> tracks_;   // in creation order
    std::vector<std::unique_ptr<TweenTrack>> created_;  // made during an update, joined after it
    struct Due {
        double time;
        TweenTrack* track;
    };
    std::vector<Due> early_;  // completions and calls due before now, sorted by time
    std::vector<Due> atNow_;  // everything else that runs this update, in creation order
    EulerHints hints_;
    TweenId nextId_ = 1;
    double now_ = 0.0;
    double eventTime_ = 0.0;  // the due time of what is running, while updating
    bool updating_ = false;
    int killing_ = 0;  // completions of a kill are running
};

}  // namespace bl
