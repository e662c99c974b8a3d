// The storage's box heap: the next box flies off the heap, a wrong box brings the last one back.
#include "game/puzzles/SBoxesPuzzleLogic.h"

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/input/BoxCollider.h"
#include "engine/tween/TweenSystem.h"

namespace bl {
namespace {

constexpr float LIFT = 2.0f;
constexpr float TILT = 40.0f;
constexpr float FLY_TIME = 0.6f;
constexpr float SHRINK_TIME = 0.4f;
// The delay makes the shrink end together with the flight: 0.2 + 0.4 = 0.6 s.
constexpr float SHRINK_DELAY = 0.2f;

TweenSystem& tweens() { return Engine::current().tweens(); }

void setCollider(Node* box, bool enabled) {
    if (BoxCollider* collider = box->getComponent<BoxCollider>()) collider->setEnabled(enabled);
}

}  // namespace

void SBoxesPuzzlePart::readFields(FieldReader& reader) { reader.read("BoxId", BoxId); }

// Only the box numbered one above currentBoxNum is accepted. With 3 removed, a tap on box 4 takes
// it away; a tap on box 7 instead brings back box 3 and lowers the count to 2, so box 3 is due
// again.
bool SBoxesPuzzleLogic::TapOnBox(Node* box) {
    SBoxesPuzzlePart* part = box ? box->getComponent<SBoxesPuzzlePart>() : nullptr;
    if (!part) return false;
    if (part->BoxId == currentBoxNum + 1) {
        // Only the tapped box's own flight blocks it: the next box may go while the previous still flies.
        if (tweens().isTweening(box)) return false;
        ++currentBoxNum;
        boxesHistory.emplace_back(box);
        removeBox(box, *part);
        PlayPuzzleSound(AudioList::ClickInGame, true);
        return currentBoxNum >= BOXES_COUNT;
    }
    // Drop boxes destroyed meanwhile, so the history never points at nothing.
    while (!boxesHistory.empty() && !boxesHistory.back()) boxesHistory.pop_back();
    if (boxesHistory.empty()) {
        currentBoxNum = 0;
        return false;
    }
    Node* last = boxesHistory.back().get();
    // A wrong tap changes nothing while the last box is still flying: putBack takes its target
    // from the box's current position and would miss the old place from midway.
    if (tweens().isTweening(last)) return false;
    --currentBoxNum;
    boxesHistory.pop_back();
    if (SBoxesPuzzlePart* lastPart = last->getComponent<SBoxesPuzzlePart>()) putBack(last, *lastPart);
    PlayPuzzleSound(AudioList::ComputerOn, true);
    return false;
}

void SBoxesPuzzleLogic::removeBox(Node* box, SBoxesPuzzlePart& part) {
    if (!part.restScaleKept) {
        part.restScale = box->localScale();
        part.restScaleKept = true;
    }
    const glm::vec3 position = box->localPosition();
    tweens().moveLocal(box, position + glm::vec3(0.0f, LIFT, 0.0f), FLY_TIME).ease(Easing::InOutSine);
    tweens().rotateLocalBy(box, {TILT, 0.0f, 0.0f}, FLY_TIME).ease(Easing::InOutSine);
    tweens().scaleLocal(box, glm::vec3(0.0f), SHRINK_TIME).delay(SHRINK_DELAY).ease(Easing::OutSine);
    setCollider(box, false);
}

void SBoxesPuzzleLogic::putBack(Node* box, SBoxesPuzzlePart& part) {
    const glm::vec3 position = box->localPosition();
    tweens().moveLocal(box, position - glm::vec3(0.0f, LIFT, 0.0f), FLY_TIME).ease(Easing::InOutSine);
    tweens().rotateLocalBy(box, {-TILT, 0.0f, 0.0f}, FLY_TIME).ease(Easing::InOutSine);
    // The flight out ended at scale zero, so the size can only come from the scale kept by
    // removeBox.
    tweens().scaleLocal(box, part.restScale, SHRINK_TIME).ease(Easing::OutSine);
    // On again at once although the box is still flying; until it lands, TapOnBox refuses it
    // because of its tween.
    setCollider(box, true);
}

}  // namespace bl
