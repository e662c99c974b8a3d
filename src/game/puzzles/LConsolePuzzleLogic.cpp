// Lights the console's keys, grows and shrinks its input marks and checks the shift formula.
#include "game/puzzles/LConsolePuzzleLogic.h"

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/render/Shape.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/tween/TweenSystem.h"

namespace bl {
namespace {

constexpr float MARK_TIME = 0.2f;
constexpr float SOLVED_LINE_TIME = 0.4f;
// The marks and lines are drawn at a hundredth of their size and scaled up, as the console was modelled.
const glm::vec3 MARK_DOWN{100, 100, 100};
const glm::vec3 MARK_UP{100, 600, 100};
// Zero in x folds the line to nothing, so it opens along x alone.
const glm::vec3 LINE_FOLDED{0, 100, 100};
const glm::vec3 FIRST_LINE_OPEN{280, 100, 100};
const glm::vec3 LINE_OPEN{210, 100, 100};

TweenSystem& tweens() { return Engine::current().tweens(); }

void scaleTo(Node* node, const glm::vec3& scale, float time) {
    if (node) tweens().scaleLocal(node, scale, time).ease(Easing::InOutSine);
}

void setDrawn(const std::vector<Handle<Node>>& nodes, bool drawn) {
    for (const Handle<Node>& node : nodes)
        if (node) node->setActive(drawn);
}

}  // namespace

void LConsolePuzzlePart::readFields(FieldReader& reader) { reader.read("buttonNum", buttonNum); }

void LConsolePuzzleLogic::readFields(FieldReader& reader) {
    reader.read("allButtons", allButtons);
    reader.read("passLines", passLines);
    reader.read("solvedLines", solvedLines);
    reader.read("enterButtonNum", enterButtonNum);
}

void LConsolePuzzleLogic::remapReferences(const ReferenceMap& map) {
    // The stored handles must follow the map, or they would not point at the nodes it stands for.
    for (auto* list : {&allButtons, &passLines, &solvedLines})
        for (Handle<Node>& node : *list) map.remap(node);
}

bool LConsolePuzzleLogic::OnPressButton(Node* key) {
    const LConsolePuzzlePart* part = key ? key->getComponent<LConsolePuzzlePart>() : nullptr;
    if (!part) return false;
    PlayPuzzleSound(AudioList::DeviceClick, true);
    // Enter is tested before the range check because its default number, 6, lies outside the six
    // key indices.
    if (part->buttonNum == enterButtonNum) return enter();
    // The range check protects the index into currentState; any other number only clicks.
    if (part->buttonNum >= 0 && part->buttonNum < KEY_COUNT) pressKey(part->buttonNum);
    return false;
}

bool LConsolePuzzleLogic::enter() {
    // The whole array is compared, so the order of presses does not matter and a missing or extra
    // key fails: keys 0 and 3 alone clear the input.
    if (currentState != solvedState) {
        clearInput();
        return false;
    }
    // This shows the solved lines and hides the marks before the lines are folded and opened
    // below.
    EnableDevice(true);
    for (size_t i = 0; i < solvedLines.size(); ++i) {
        Node* line = solvedLines[i].get();
        if (!line) continue;
        line->setLocalScale(LINE_FOLDED);
        scaleTo(line, i == 0 ? FIRST_LINE_OPEN : LINE_OPEN, SOLVED_LINE_TIME);
    }
    PlayPuzzleSound(AudioList::Powerup, true);
    return true;
}

// The marks count lit keys and are not tied to particular ones. Lighting keys 5 and 0 raises marks
// 0 and 1; putting out key 5 then lowers mark 1, though key 5 was lit first.
void LConsolePuzzleLogic::pressKey(int key) {
    bool& lit = currentState[static_cast<size_t>(key)];
    if (!lit) {
        // Returning before the toggle leaves the refused key dark and the count at three.
        if (inputNum >= MOST_KEYS_LIT) return;
        if (static_cast<size_t>(inputNum) < passLines.size()) scaleTo(passLines[inputNum].get(), MARK_UP, MARK_TIME);
        ++inputNum;
    } else {
        // Decrementing first makes inputNum the index of the last raised mark: from 2 it becomes
        // 1, and passLines[1] goes down.
        --inputNum;
        if (static_cast<size_t>(inputNum) < passLines.size()) scaleTo(passLines[inputNum].get(), MARK_DOWN, MARK_TIME);
    }
    lit = !lit;
    drawKey(static_cast<size_t>(key), lit);
}

void LConsolePuzzleLogic::clearInput() {
    for (const Handle<Node>& mark : passLines) scaleTo(mark.get(), MARK_DOWN, MARK_TIME);
    currentState.fill(false);
    for (size_t i = 0; i < allButtons.size(); ++i) drawKey(i, false);
    // The count must fall together with currentState, since pressKey picks the next mark by it.
    inputNum = 0;
}

void LConsolePuzzleLogic::drawKey(size_t key, bool lit) {
    Node* node = key < allButtons.size() ? allButtons[key].get() : nullptr;
    if (Shape* light = node ? node->getComponent<Shape>() : nullptr) light->setEnabled(lit);
}

void LConsolePuzzleLogic::EnableDevice(bool solved) {
    setDrawn(passLines, !solved);
    setDrawn(solvedLines, solved);
    // The bound on KEY_COUNT is needed because solvedState is indexed too, and allButtons could be
    // loaded with more entries.
    for (size_t i = 0; i < allButtons.size() && i < KEY_COUNT; ++i) drawKey(i, solved && solvedState[i]);
    currentState = solved ? solvedState : std::array<bool, KEY_COUNT>{};
    inputNum = 0;
    // The marks go down at once here, without the tween that clearInput uses.
    if (!solved)
        for (const Handle<Node>& mark : passLines)
            if (mark) mark->setLocalScale(MARK_DOWN);
}

// Only the look changes: currentState and inputNum keep their values until EnableDevice sets them
// again.
void LConsolePuzzleLogic::DisableDevice() {
    setDrawn(passLines, false);
    setDrawn(solvedLines, false);
    for (size_t i = 0; i < allButtons.size(); ++i) drawKey(i, false);
}

}  // namespace bl
