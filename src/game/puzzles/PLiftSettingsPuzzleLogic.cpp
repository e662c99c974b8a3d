// The lift settings: a turn moves one handle on, recomputes the value and swings the gauge arrow.
#include "game/puzzles/PLiftSettingsPuzzleLogic.h"

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/tween/TweenSystem.h"

namespace bl {
namespace {

constexpr int POSITIONS = 4;

// Sets the angle at once, for resets; turnTo animates to the same kind of angle.
void placeAt(PLiftSettingsPuzzlePart* part, float angle) {
    if (part && part->node()) part->node()->setLocalEulerAngles({0.0f, 0.0f, angle});
}

void turnTo(PLiftSettingsPuzzlePart* part, float angle) {
    if (!part || !part->node()) return;
    Engine::current()
        .tweens()
        .rotateLocal(part->node(), {0.0f, 0.0f, angle}, PLiftSettingsPuzzleLogic::turnTime)
        .ease(Easing::InOutSine);
}

}  // namespace

void PLiftSettingsPuzzleLogic::readFields(FieldReader& reader) {
    reader.readComponents("settingsHandles", settingsHandles);
    reader.readComponent("settingsArrow", settingsArrow);
}

void PLiftSettingsPuzzleLogic::remapReferences(const ReferenceMap& map) {
    for (Handle<PLiftSettingsPuzzlePart>& handle : settingsHandles) map.remap(handle);
    map.remap(settingsArrow);
}

void PLiftSettingsPuzzleLogic::ResetPuzzle() {
    // The value is set to a constant, not computed from the handles; the next RotateHandle
    // replaces it with ComputeValue.
    currentValue = resetValue;
    for (const Handle<PLiftSettingsPuzzlePart>& handle : settingsHandles) {
        if (!handle) continue;
        handle->curentRotation = 0;
        placeAt(handle.get(), handleRotationAngle[0]);
    }
    if (settingsArrow) {
        settingsArrow->curentRotation = 0;
        // Position 0 agrees with the gauge's rule: BandOf(11) is 0, because 11 is within the first
        // bound, 14.
        placeAt(settingsArrow.get(), arrowRotationAngle[0]);
    }
}

// Applies the handles one after another to a running value, so their order in settingsHandles
// matters. Adding step 3 at index 11 gives 33, and a multiplying step 3 then makes 99; with the
// multiplying handle first, 0 times 3 plus 33 gives just 33.
int PLiftSettingsPuzzleLogic::ComputeValue() const {
    int value = 0;
    for (const Handle<PLiftSettingsPuzzlePart>& handle : settingsHandles) {
        if (!handle) continue;
        // Positions 0 to 3 count as steps 1 to 4, so a multiplying handle at position 0 leaves the
        // value unchanged.
        const int step = handle->curentRotation + 1;
        if (handle->handleType == PLiftSettingsPuzzlePart::MULTIPLYING)
            value *= step;
        else
            value += step * handle->index;
    }
    return value;
}

// The bounds are inclusive and ascending: 98 falls in band 3, 99 alone in band 4 and 100 alone in
// band 5. A value of 151 is past every bound and stays in band 6.
int PLiftSettingsPuzzleLogic::BandOf(int value) {
    for (size_t band = 0; band < thresholdValue.size(); ++band)
        if (value <= thresholdValue[band]) return static_cast<int>(band);
    return static_cast<int>(thresholdValue.size()) - 1;
}

bool PLiftSettingsPuzzleLogic::RotateHandle(Node* handleNode) {
    PLiftSettingsPuzzlePart* handle = handleNode ? handleNode->getComponent<PLiftSettingsPuzzlePart>() : nullptr;
    if (!handle || Engine::current().tweens().isTweening(handleNode)) return false;
    // After position 3 the handle returns to 0, from 60 degrees to −60. The position must change
    // before ComputeValue reads it.
    handle->curentRotation = (handle->curentRotation + 1) % POSITIONS;
    turnTo(handle, handleRotationAngle[handle->curentRotation]);
    currentValue = ComputeValue();
    const int band = BandOf(currentValue);
    if (settingsArrow) {
        // For the arrow this field holds a band, 0 to 6, not a handle position.
        settingsArrow->curentRotation = band;
        turnTo(settingsArrow.get(), arrowRotationAngle[band]);
    }
    PlayPuzzleSound(AudioList::ClickInGame, true);
    if (currentValue != solvedValue) return false;
    PlayPuzzleSound(AudioList::Powerup, true);
    return true;
}

}  // namespace bl
