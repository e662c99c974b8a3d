// The projected bars of the courtyard's biometric terminal and the pattern they must show.
#include "game/puzzles/CBiometricPuzzleLogic.h"

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/tween/TweenSystem.h"

namespace bl {
namespace {

// Cycles each of five bars through three lengths and reports when all lengths match the target.
// The length index is kept twice, in the bar's part and in currentPartSizes at its PartID, and
// only the array is compared. ShufflePuzzle has to run before the first tap, because it hands out
// the PartIDs, which otherwise all stay 0.
constexpr float BAR_WIDTH_SCALE = 100.0f;

glm::vec3 barScale(int sizeIndex) {
    return {BAR_WIDTH_SCALE, BAR_WIDTH_SCALE, CBiometricPuzzleLogic::partSizes[sizeIndex]};
}

}  // namespace

void CBiometricPuzzleLogic::readFields(FieldReader& reader) {
    reader.read("BiometricPuzzleParts", BiometricPuzzleParts);
}

void CBiometricPuzzleLogic::remapReferences(const ReferenceMap& map) {
    for (Handle<Node>& bar : BiometricPuzzleParts) map.remap(bar);
}

void CBiometricPuzzleLogic::ShufflePuzzle() {
    currentPartSizes = startPartsSizes;
    for (int i = 0; i < BAR_COUNT && i < static_cast<int>(BiometricPuzzleParts.size()); ++i) {
        Node* bar = BiometricPuzzleParts[i].get();
        CBiometricPuzzlePart* part = bar ? bar->getComponent<CBiometricPuzzlePart>() : nullptr;
        if (!part) continue;
        // The index in the list becomes the bar's identity, so the list order must agree with the
        // start and solved patterns.
        part->PartID = i;
        part->CurrentSie = startPartsSizes[i];
        bar->setLocalScale(barScale(part->CurrentSie));
    }
}

bool CBiometricPuzzleLogic::ChangePartSize(Node* bar) {
    TweenSystem& tweens = Engine::current().tweens();
    CBiometricPuzzlePart* part = bar ? bar->getComponent<CBiometricPuzzlePart>() : nullptr;
    if (!part || part->PartID < 0 || part->PartID >= BAR_COUNT || tweens.isTweening(bar)) return false;
    // The lengths wrap round: bar 1 starts at 2 and needs 1, so it goes 2, 0, 1 in two taps.
    part->CurrentSie = (part->CurrentSie + 1) % SIZE_COUNT;
    currentPartSizes[part->PartID] = part->CurrentSie;
    tweens.scaleLocal(bar, barScale(part->CurrentSie), CHANGE_TIME).ease(Easing::InOutSine);
    PlayPuzzleSound(AudioList::SelectItem, true);
    // The check reads the indices, not the scale being tweened, so the completing tap returns true
    // before the bar has reached its new length.
    return checkSolvedStates();
}

bool CBiometricPuzzleLogic::checkSolvedStates() {
    if (currentPartSizes != solvedPartSizes) return false;
    PlayPuzzleSound(AudioList::AccessSuccess, true);
    return true;
}

}  // namespace bl
