// The wire pieces of the courtyard's electric block and the four colour counters they drive.
#include "game/puzzles/CWirePuzzleLogic.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/tween/TweenSystem.h"

namespace bl {
namespace {

// Turns wire pieces by quarters and tracks which colours are connected without rescanning the
// board. RotateWirePart reads the angle before the turn, checkSingleParts adds the resulting
// change to each colour's counter, and updateSolvedStates compares the counters with
// colorPartCount. The counters therefore depend on every turn passing through RotateWirePart, and
// on starting from angles that agree with them.
constexpr int START_ANGLES[] = {90, 270};

// The angle to the nearest whole degree (halves to even), in [0, 360).
int wholeDegrees(float angle) {
    // Tween results may be slightly off a quarter, and the counters need exact values: 89.99
    // becomes 90, 359.8 rounds to 360 and wraps to 0, and −90 becomes 270.
    const int degrees = static_cast<int>(std::nearbyint(angle)) % 360;
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

void CWirePuzzlePart::readFields(FieldReader& reader) {
    // Without the field the piece keeps its default, NONE for all four colours, and affects no
    // counter.
    if (!reader.has("PartStuf")) return;
    std::vector<std::string> names;
    reader.read("PartStuf", names);
    if (names.size() != PartStuf.size()) {
        reader.fail("field \"PartStuf\": four states are needed, one per colour (blue, green, yellow, red)");
        return;
    }
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == "NONE")
            PartStuf[i] = WirePuzzleStates::NONE;
        else if (names[i] == "SINGLE")
            PartStuf[i] = WirePuzzleStates::SINGLE;
        else if (names[i] == "REVERSE")
            PartStuf[i] = WirePuzzleStates::REVERSE;
        else
            reader.fail("field \"PartStuf\": unknown state \"" + names[i] + "\" (expected NONE, SINGLE or REVERSE)");
    }
}

void CWirePuzzleLogic::readFields(FieldReader& reader) {
    reader.read("PuzzleHolder", PuzzleHolder);
    reader.readComponent("SparksParticle", SparksParticle);
}

void CWirePuzzleLogic::remapReferences(const ReferenceMap& map) {
    map.remap(PuzzleHolder);
    map.remap(SparksParticle);
}

void CWirePuzzleLogic::ShufflePuzzle() {
    Node* holder = PuzzleHolder.get();
    if (!holder) return;
    Random& random = Engine::current().logicRandom();
    for (size_t i = 0; i < holder->childCount(); ++i) {
        // The index must be 0 or 1, for 90° or 270°. Both are wrong for SINGLE and for REVERSE
        // wires, so no piece starts out counted.
        const int angle = START_ANGLES[random.range(0, 2)];
        holder->child(i)->setLocalEulerAngles({0.0f, 0.0f, static_cast<float>(angle)});
    }
}

const CWirePuzzleLogic::ColorStates& CWirePuzzleLogic::RotateWirePart(Node* piece) {
    TweenSystem& tweens = Engine::current().tweens();
    // An ignored tap returns the states as the last turn left them.
    if (!piece || tweens.isTweening(piece)) return colorSolvedStates;
    // The angle and depth are read before the tweens start, because these change them. The
    // counters are then updated at the tap, not when the turn ends.
    const float angle = piece->localEulerAngles().z;
    const float depth = piece->localPosition().z;
    tweens.rotateLocalBy(piece, {0.0f, 0.0f, -90.0f}, TURN_TIME).ease(Easing::InOutSine);
    tweens.moveLocalZ(piece, depth - PRESS_DEPTH, TURN_TIME).loops(2).ease(Easing::InOutSine);
    PlayPuzzleSound(AudioList::ClickInGame, true);
    checkSingleParts(piece, wholeDegrees(angle));
    updateSolvedStates();
    return colorSolvedStates;
}

void CWirePuzzleLogic::PlaySparks() {
    if (ParticleEmitter* sparks = SparksParticle.get()) sparks->play();
}

// Turns run 90, 0, 270, 180, 90. Over a full round a SINGLE wire adds +1 and −1 once and a REVERSE
// wire twice, so the sum is zero and the counters do not drift.
int CWirePuzzleLogic::counterChange(WirePuzzleStates state, int angleBefore) {
    switch (state) {
        case WirePuzzleStates::SINGLE:
            if (angleBefore == 90) return 1;  // turns into 0°
            if (angleBefore == 0) return -1;  // turns out of 0°
            return 0;
        case WirePuzzleStates::REVERSE:
            if (angleBefore == 90 || angleBefore == 270) return 1;  // into 0° or 180°
            if (angleBefore == 0 || angleBefore == 180) return -1;
            return 0;
        case WirePuzzleStates::NONE:
            return 0;
    }
    // Reached only by a state outside the three enumerators.
    return 0;
}

void CWirePuzzleLogic::checkSingleParts(Node* piece, int angleBefore) {
    const CWirePuzzlePart* part = piece->getComponent<CWirePuzzlePart>();
    // A child without a CWirePuzzlePart still turns but counts for no colour.
    if (!part) return;
    for (int colour = 0; colour < COLOR_COUNT; ++colour)
        colorsSolvedCount[colour] += counterChange(part->PartStuf[colour], angleBefore);
}

void CWirePuzzleLogic::updateSolvedStates() {
    // The comparison is exact, so colorPartCount has to equal the number of pieces carrying the
    // colour; change a piece's states and this total must follow.
    for (int colour = 0; colour < COLOR_COUNT; ++colour)
        colorSolvedStates[colour] = colorsSolvedCount[colour] == colorPartCount[colour];
}

}  // namespace bl
