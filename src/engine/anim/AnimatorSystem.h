// Steps every animator that is active and enabled, once per frame after the tweens, and fires their
// clip events. Animators join in OnEnable and leave in OnDisable; one list serves the running engine.
#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace bl {

class Animator;

class AnimatorSystem {
public:
    // Steps the animators that were live when the frame's step began; those an event starts wait
    // for the next frame, those an event switches off or destroys are skipped.
    void update(float deltaTime);
    // Some live animator is still running a clip that does not loop (see Animator::isMoving).
    bool anyMoving() const;
    int liveCount() const;

    static void track(Animator& animator);
    static void untrack(Animator& animator);

private:
    static std::vector<Handle<Animator>>& live();
    std::vector<Handle<Animator>> scratch_;
};

}  // namespace bl
