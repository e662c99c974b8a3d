// Turns the laboratory's power handles and checks their combination.
#include "game/puzzles/LPowerPuzzleLogic.h"

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/tween/TweenSystem.h"

namespace bl {
namespace {

LPowerPuzzlePart* partOf(const Handle<Node>& handle) {
    Node* node = handle.get();
    return node ? node->getComponent<LPowerPuzzlePart>() : nullptr;
}

// Sets the angle without a tween and keeps x and z. The position indexes positionRotations, so it
// must be 0, 1 or 2.
void standAt(Node& handle, int position) {
    glm::vec3 angles = handle.localEulerAngles();
    angles.y = static_cast<float>(LPowerPuzzleLogic::positionRotations[position]);
    handle.setLocalEulerAngles(angles);
}

}  // namespace

void LPowerPuzzlePart::readFields(FieldReader& reader) { reader.read("currentRotation", currentRotation); }

void LPowerPuzzleLogic::readFields(FieldReader& reader) { reader.read("allHendles", allHendles); }

void LPowerPuzzleLogic::remapReferences(const ReferenceMap& map) {
    for (Handle<Node>& handle : allHendles) map.remap(handle);
}

bool LPowerPuzzleLogic::TurnPowerHandl(Node* handle) {
    LPowerPuzzlePart* part = handle ? handle->getComponent<LPowerPuzzlePart>() : nullptr;
    if (!part) return false;
    TweenSystem& tweens = Engine::current().tweens();
    // Refusing taps during a turn means each tween starts from a finished position.
    if (tweens.isTweening(handle)) return false;
    // Positions run 0, 1, 2 and back to 0, so the angles run 120, 180, 240 and then 120 again.
    part->currentRotation = (part->currentRotation + 1) % POSITIONS;
    tweens.rotateLocalAxis(handle, Axis::Y, static_cast<float>(positionRotations[part->currentRotation]), TURN_TIME)
        .ease(Easing::InOutSine);
    PlayPuzzleSound(AudioList::ClickInGame, true);
    // The stored positions are checked, not the angles, so the last correct turn returns true
    // while its tween is still to run.
    return IsSolved();
}

void LPowerPuzzleLogic::ResetPuzzle() {
    TweenSystem& tweens = Engine::current().tweens();
    for (const Handle<Node>& handle : allHendles) {
        LPowerPuzzlePart* part = partOf(handle);
        if (!part) continue;
        // A turn still running has to be stopped first, or it would go on moving the handle away
        // from the position set below.
        tweens.kill(handle.get());
        part->currentRotation = 0;
        standAt(*handle.get(), 0);
    }
}

bool LPowerPuzzleLogic::IsSolved() const {
    // A list of another length can never be solved, and the check keeps allHendles[i] within
    // bounds.
    if (allHendles.size() != solvedRotations.size()) return false;
    for (size_t i = 0; i < solvedRotations.size(); ++i) {
        const LPowerPuzzlePart* part = partOf(allHendles[i]);
        if (!part || part->currentRotation != solvedRotations[i]) return false;
    }
    return true;
}

}  // namespace bl
