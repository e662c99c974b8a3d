#include "game/puzzles/PuzzleRoot.h"

#include "game/rooms/RoomOutlets.h"

namespace bl {

void PuzzleRoot::PlayPuzzleSound(AudioList soundName, bool focusOnPuzzle) {
    RoomOutlets::playSound(soundName, focusOnPuzzle ? FOCUSED_VOLUME : BACKGROUND_VOLUME);
}

}  // namespace bl
