/*
 * Keeps one process-wide list of handles to animators and steps them from a copy of it, so that
 * track and untrack may change the list while a step is running. A destroyed animator leaves a
 * handle that reads as none; update skips it, and both untrack and the end of update erase it.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace bl {

std::vector<Handle<Animator>>& AnimatorSystem::live() {
    static std::vector<Handle<Animator>> animators;
    return animators;
}

void AnimatorSystem::track(Animator& animator) {
    Handle<Animator> handle(&animator);
    auto& list = live();
    // Tracking an animator twice adds nothing, so it is not stepped twice in one frame.
    if (std::find(list.begin(), list.end(), handle) == list.end()) list.push_back(handle);
}

void AnimatorSystem::untrack(Animator& animator) {
    Handle<Animator> handle(&animator);
    std::erase_if(live(), [&](const Handle<Animator>& h) { return h == handle || h.isNone(); });
}

void AnimatorSystem::update(float deltaTime) {
    // The snapshot reuses one buffer from frame to frame; a nested update would find it empty and take its own.
    std::vector<Handle<Animator>> snapshot;
    snapshot.swap(scratch_);
    snapshot.assign(live().begin(), live().end());
    for (const auto& handle : snapshot)
        if (Animator* animator = handle.get()) animator->step(deltaTime);
    // Comes after the steps because a step may itself have destroyed animators.
    std::erase_if(live(), [](const Handle<Animator>& h) { return h.isNone(); });
    snapshot.clear();
    scratch_.swap(snapshot);
}

bool AnimatorSystem::anyMoving() const {
    return std::any_of(live().begin(), live().end(), [](const Handle<Animator>& h) {
        const Animator* animator = h.get();
        return animator && animator->isMoving();
    });
}

int AnimatorSystem::liveCount() const {
    return static_cast<int>(
        std::count_if(live().begin(), live().end(), [](const Handle<Animator>& h) { return !h.isNone(); }));
}

}  // namespace bl
