// The safe's four code cubes: quarter turns, and the check that opens the lock.
#include "game/puzzles/BSafePuzzleLogic.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/tween/TweenSystem.h"

namespace bl {
namespace {

// Keeps each cube's angle as whole degrees in its part, separate from the animated node, so the
// check is an exact comparison and need not wait for the tween. ShufflePuzzle sets both to the
// same start angle, and RotatePuzzlePart advances both by the same step.
constexpr int FULL_TURN = 360;

BSafePuzzlePart* partOf(Node* cube) { return cube ? cube->getComponent<BSafePuzzlePart>() : nullptr; }

}  // namespace

void BSafePuzzlePart::readFields(FieldReader& reader) { reader.read("CurrentRotationX", CurrentRotationX); }

void BSafePuzzleLogic::readFields(FieldReader& reader) { reader.read("allParts", allParts); }

void BSafePuzzleLogic::remapReferences(const ReferenceMap& map) {
    for (Handle<Node>& cube : allParts) map.remap(cube);
}

void BSafePuzzleLogic::ShufflePuzzle() {
    // Cubes beyond the list of start angles keep the rotation they were loaded with.
    const size_t count = std::min(allParts.size(), START_ANGLES.size());
    for (size_t i = 0; i < count; ++i) {
        Node* cube = allParts[i].get();
        BSafePuzzlePart* part = partOf(cube);
        if (!part) continue;
        part->CurrentRotationX = START_ANGLES[i];
        cube->setLocalEulerAngles({static_cast<float>(START_ANGLES[i]), 0.0f, 0.0f});
    }
}

bool BSafePuzzleLogic::RotatePuzzlePart(Node* cube) {
    BSafePuzzlePart* part = partOf(cube);
    TweenSystem& tweens = Engine::current().tweens();
    if (!part || tweens.isTweening(cube)) return false;
    // The remainder brings a full circle back to 0; a stored 360 would not pass checkAllParts.
    part->CurrentRotationX = (part->CurrentRotationX + QUARTER_TURN) % FULL_TURN;
    tweens.rotateLocalBy(cube, {static_cast<float>(QUARTER_TURN), 0.0f, 0.0f}, TURN_TIME).ease(Easing::InOutSine);
    PlayPuzzleSound(AudioList::ClickInGame, true);
    return checkAllParts();
}

// Solved means every cube is at 0. Success also plays the unlocking sound, so each call on a
// solved safe plays it again.
bool BSafePuzzleLogic::checkAllParts() {
    for (const Handle<Node>& cube : allParts) {
        const BSafePuzzlePart* part = partOf(cube.get());
        if (!part || part->CurrentRotationX != 0) return false;
    }
    PlayPuzzleSound(AudioList::OpenLockedDoor, true);
    return true;
}

}  // namespace bl
