// The steam valves: turns against the painted order, the jets' feedback, the hiss and the reset.
#include "game/puzzles/BValvePuzzleLogic.h"

#include <string>

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/tween/TweenSystem.h"

namespace bl {
namespace {

// Judges an attempt of six valve turns while giving feedback on the way. TurnOneValve spins the
// wheel, appends its type to stepString and, on a match, changes a jet; the sixth turn compares
// the whole string. currentStep counts the turns made and rightStep only the matching ones, so the
// jets and the hiss follow rightStep. ResetAllValve clears all three, either for a new attempt or
// to shut the steam off.
TweenSystem& tweens() { return Engine::current().tweens(); }

void setSteam(ParticleEmitter& jet, float speed, float forceZ) {
    jet.startSpeed = speed;
    jet.forceZ = forceZ;
}

}  // namespace

void BValvePuzzlePart::readFields(FieldReader& reader) {
    using V = BValvePuzzleLogic::ValveType;
    reader.readEnum("Type", Type,
                    {{"DIAMOND", V::DIAMOND},
                     {"SQUARE", V::SQUARE},
                     {"ELEVEN", V::ELEVEN},
                     {"SIXGONE", V::SIXGONE},
                     {"TRIANGLE", V::TRIANGLE},
                     {"STAR", V::STAR}});
    reader.read("AssignedValve", AssignedValve);
}

void BValvePuzzlePart::remapReferences(const ReferenceMap& map) { map.remap(AssignedValve); }

void BValvePuzzleLogic::readFields(FieldReader& reader) {
    reader.read("SteamObjects", SteamObjects);
    reader.readComponents("puzzlePartsContainer", puzzlePartsContainer);
    reader.readComponent("SteamJetSRC", SteamJetSRC);
}

void BValvePuzzleLogic::remapReferences(const ReferenceMap& map) {
    for (Handle<Node>& steam : SteamObjects) map.remap(steam);
    for (Handle<BValvePuzzlePart>& part : puzzlePartsContainer) map.remap(part);
    map.remap(SteamJetSRC);
}

ParticleEmitter* BValvePuzzleLogic::jet(int index) const {
    if (index < 0 || index >= static_cast<int>(SteamObjects.size())) return nullptr;
    Node* steam = SteamObjects[index].get();
    return steam ? steam->getComponent<ParticleEmitter>() : nullptr;
}

bool BValvePuzzleLogic::TurnOneValve(BValvePuzzlePart* target) {
    Node* wheel = target ? target->AssignedValve.get() : nullptr;
    // The test comes before anything is recorded, so a tap on a wheel still turning does not use
    // up one of the six turns.
    if (!wheel || tweens().isTweening(wheel)) return false;
    tweens().rotateLocalBy(wheel, {0.0f, 0.0f, -TURN_DEGREES}, TURN_TIME).ease(Easing::InOutSine);
    PlayPuzzleSound(AudioList::ValveRotation, true);
    // Each type is written as its enum value, and comparing with "435012" relies on these values
    // being single digits: TRIANGLE gives 4, SIXGONE 3. Renumbering ValveType would break the
    // match.
    stepString += std::to_string(static_cast<int>(target->Type));
    // A turn that matches the order at its place: the first of a pair weakens a jet, the second stops it.
    if (currentStep < VALVE_COUNT && solvedPartSequence[currentStep] == target->Type) {
        // Matches 0 and 1 both give jet 0 (0 / 2 and 1 / 2): the even one leaves it emitting
        // weakly, the odd one turns emission off. Match 2 starts on jet 1. A wrong turn leaves
        // rightStep alone, so the next match continues with the same jet.
        if (ParticleEmitter* steam = jet(rightStep / 2)) {
            steam->emission = rightStep % 2 == 0;
            setSteam(*steam, WEAK_SPEED, WEAK_FORCE_Z);
        }
        ++rightStep;
    }
    if (currentStep >= VALVE_COUNT - 1) {
        if (stepString == solvedPartString) return true;
        // The 0.7 s wait outlasts the 0.6 s turn, so the sixth wheel comes to rest before it is
        // spun back.
        After(FAILED_RESET_DELAY, [this] { ResetAllValve(false); });
        return false;
    }
    ++currentStep;
    // Five matching turns bring the hiss to 0.6 − 0.5 = 0.1. The sixth turn returns earlier, so
    // the last step down to silence is left to ResetAllValve(true).
    setSteamSoundVolume(rightStep);
    return false;
}

void BValvePuzzleLogic::ResetAllValve(bool disable) {
    stepString.clear();
    currentStep = 0;
    rightStep = 0;
    setSteamSoundVolume(disable ? VALVE_COUNT : 0);
    if (!disable)
        for (const Handle<BValvePuzzlePart>& part : puzzlePartsContainer)
            if (Node* wheel = part ? part->AssignedValve.get() : nullptr)
                tweens().rotateLocalBy(wheel, {0.0f, 0.0f, TURN_DEGREES}, TURN_TIME).ease(Easing::InOutSine);
    for (int i = 0; i < static_cast<int>(SteamObjects.size()); ++i) {
        ParticleEmitter* steam = jet(i);
        if (!steam) continue;
        steam->emission = false;
        if (disable) continue;
        setSteam(*steam, FULL_SPEED, FULL_FORCE_Z);
        tweens().delayedCall(
            JET_RESTART_DELAY,
            [handle = Handle<ParticleEmitter>(steam)] {
                // The callback holds a handle and looks the emitter up again, since the jet may be
                // gone when the delay ends.
                if (ParticleEmitter* restarted = handle.get()) restarted->emission = true;
            },
            node());
    }
}

void BValvePuzzleLogic::setSteamSoundVolume(int rightParts) {
    if (AudioSource* hiss = SteamJetSRC.get())
        hiss->setVolume(HISS_VOLUME - HISS_STEP * static_cast<float>(rightParts));
}

}  // namespace bl
