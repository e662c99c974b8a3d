// The base of the mini puzzles inside rooms: a puzzle sound is louder while the player looks at it.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/audio/AudioList.h"

namespace bl {

class PuzzleRoot : public Behaviour {
public:
    static constexpr float FOCUSED_VOLUME = 1.0f;
    static constexpr float BACKGROUND_VOLUME = 0.3f;

    void PlayPuzzleSound(AudioList soundName, bool focusOnPuzzle);
};

}  // namespace bl
