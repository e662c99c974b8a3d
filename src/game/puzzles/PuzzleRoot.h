// The base of the mini puzzles inside rooms: a puzzle sound is louder while the player looks at it.
#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"
#include "game/audio/AudioList.h"

namespace bl {

class PuzzleRoot : public Behaviour {
public:
    static constexpr float FOCUSED_VOLUME = 1.0f;
    static constexpr float BACKGROUND_VOLUME = 0.3f;

    void PlayPuzzleSound(AudioList soundName, bool focusOnPuzzle);
    // A call after seconds of game time, owned by the puzzle's node (it dies with it) and skipped when the
    // puzzle itself is gone by then. Without a running engine (a bare unit test) nothing is scheduled.
    void After(float seconds, std::function<void()> call);
};

}  // namespace bl
