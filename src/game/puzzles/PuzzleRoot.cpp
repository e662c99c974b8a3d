/*
 * Plays puzzle sounds at one of two volumes and schedules delayed calls on the tween system. The
 * call holds a handle to the puzzle, checked on firing, because the component can go before its
 * node does.
 */
#include "game/puzzles/PuzzleRoot.h"

#include "engine/Engine.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenSystem.h"
#include "game/rooms/RoomOutlets.h"

namespace bl {

void PuzzleRoot::PlayPuzzleSound(AudioList soundName, bool focusOnPuzzle) {
    RoomOutlets::playSound(soundName, focusOnPuzzle ? FOCUSED_VOLUME : BACKGROUND_VOLUME);
}

void PuzzleRoot::After(float seconds, std::function<void()> call) {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return;
    engine->tweens().delayedCall(
        seconds,
        [self = Handle<PuzzleRoot>(this), call = std::move(call)] {
            if (self) call();
        },
        node());
}

}  // namespace bl
