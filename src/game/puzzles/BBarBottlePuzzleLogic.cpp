// The bottle shelf: a bottle slides and tilts aside, or back; the shelf is solved when all stand aside.
#include "game/puzzles/BBarBottlePuzzleLogic.h"

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/tween/TweenSystem.h"

namespace bl {
namespace {

// Turns a tap on a place into a slide and tilt of the bottle its part points to, then tests the
// whole shelf. IsMoved picks the direction and flips as soon as the tweens start, so checkAll
// judges the new state while the bottle is still moving.
const BBarBottlePuzzlePart* partOf(const Node* place) {
    return place ? place->getComponent<BBarBottlePuzzlePart>() : nullptr;
}

}  // namespace

void BBarBottlePuzzlePart::readFields(FieldReader& reader) {
    reader.read("BottleTarget", BottleTarget);
    reader.read("MoveIndex", MoveIndex);
    reader.read("IsMoved", IsMoved);
}

void BBarBottlePuzzlePart::remapReferences(const ReferenceMap& map) { map.remap(BottleTarget); }

void BBarBottlePuzzleLogic::readFields(FieldReader& reader) { reader.read("AllBottlePlaces", AllBottlePlaces); }

void BBarBottlePuzzleLogic::remapReferences(const ReferenceMap& map) {
    for (Handle<Node>& place : AllBottlePlaces) map.remap(place);
}

bool BBarBottlePuzzleLogic::TurnBottle(Node* place) {
    BBarBottlePuzzlePart* part = place ? place->getComponent<BBarBottlePuzzlePart>() : nullptr;
    Node* bottle = part ? part->BottleTarget.get() : nullptr;
    TweenSystem& tweens = Engine::current().tweens();
    // The moves are relative, so the next one has to wait until the bottle has arrived. An ignored
    // tap returns false whatever the state of the shelf.
    if (!bottle || tweens.isTweening(bottle)) return false;
    // With MoveIndex -2 the bottle goes aside by -0.5 in x and -52° about z, and the next tap
    // applies +0.5 and +52°.
    const float steps = static_cast<float>(part->IsMoved ? -part->MoveIndex : part->MoveIndex);
    tweens.moveLocalBy(bottle, {steps * MOVE_STEP, 0.0f, 0.0f}, MOVE_TIME).ease(Easing::InOutQuad);
    tweens.rotateLocalBy(bottle, {0.0f, 0.0f, steps * TILT_STEP}, MOVE_TIME).ease(Easing::InOutQuad);
    part->IsMoved = !part->IsMoved;
    PlayPuzzleSound(AudioList::ClickInGame, true);
    return checkAll();
}

bool BBarBottlePuzzleLogic::checkAll() const {
    for (const Handle<Node>& place : AllBottlePlaces) {
        const BBarBottlePuzzlePart* part = partOf(place.get());
        // A place without a part keeps the shelf unsolved.
        if (!part || !part->IsMoved) return false;
    }
    return true;
}

}  // namespace bl
