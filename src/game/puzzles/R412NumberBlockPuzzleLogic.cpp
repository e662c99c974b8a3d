// Turns the delivery panel's number blocks and reads the order number from them.
#include "game/puzzles/R412NumberBlockPuzzleLogic.h"

#include "engine/assets/FieldReader.h"
#include "engine/scene/ReferenceMap.h"

namespace bl {

void R412NumberBlockPart::readFields(FieldReader& reader) {
    reader.read("AllNumbers", AllNumbers);
    reader.read("currentState", currentState);
}

void R412NumberBlockPart::remapReferences(const ReferenceMap& map) {
    for (Handle<Node>& face : AllNumbers) map.remap(face);
}

// The face has to be set here directly, since CurrentNumber ignores a value equal to the current
// state.
void R412NumberBlockPart::Awake() { showFace(currentState); }

// With ten faces, 8 goes to 9, and 9 goes to 1 because 10 is past the last face.
void R412NumberBlockPart::Increes() {
    const int next = currentState + 1;
    CurrentNumber(next < static_cast<int>(AllNumbers.size()) ? next : 1);
}

void R412NumberBlockPart::CurrentNumber(int value) {
    if (value == currentState) return;
    currentState = value;
    showFace(value);
}

// A value without a face hides them all.
void R412NumberBlockPart::showFace(int value) {
    for (size_t i = 0; i < AllNumbers.size(); ++i)
        if (Node* face = AllNumbers[i].get()) face->setActive(static_cast<int>(i) == value);
}

void R412NumberBlockPuzzleLogic::readFields(FieldReader& reader) {
    reader.read("allNumbers", allNumbers);
    reader.read("solvedKode", solvedKode);
}

void R412NumberBlockPuzzleLogic::remapReferences(const ReferenceMap& map) {
    for (Handle<Node>& block : allNumbers) map.remap(block);
}

// The block is turned before the reading is compared, so the result covers this tap. A null block
// or one without a part gives false and plays no sound.
bool R412NumberBlockPuzzleLogic::OnNumberTap(Node* block) {
    R412NumberBlockPart* part = block ? block->getComponent<R412NumberBlockPart>() : nullptr;
    if (!part) return false;
    part->Increes();
    PlayPuzzleSound(AudioList::DeviceClick, true);
    return Reading() == solvedKode;
}

// Blocks without a part are skipped, not read as 0, so the reading gets shorter and the digits
// after them move left.
std::string R412NumberBlockPuzzleLogic::Reading() const {
    std::string reading;
    for (const Handle<Node>& block : allNumbers) {
        const R412NumberBlockPart* part = block ? block->getComponent<R412NumberBlockPart>() : nullptr;
        if (part) reading += std::to_string(part->currentState);
    }
    return reading;
}

}  // namespace bl
