// The terminal's keys, its five-place display and the code check.
#include "game/puzzles/BTerminalPuzzleLogic.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/render/Shape.h"
#include "engine/scene/ReferenceMap.h"

namespace bl {

// Keeps the numbers of the lit keys in currentPartSequence and derives both the display and the
// verdict from it. A tap goes through PressTerminalButton, which flips the key, adds or removes
// its number, redraws the places and compares the code only at five entries.
void BTerminalPuzzlePart::readFields(FieldReader& reader) {
    reader.read("PardId", PardId);
    reader.read("isActive", isActive);
}

bool BTerminalPuzzlePart::SwitchPartState() {
    isActive = !isActive;
    if (Node* key = node())
        if (Shape* light = key->getComponent<Shape>()) light->setEnabled(isActive);
    return isActive;
}

void BTerminalPuzzleLogic::readFields(FieldReader& reader) { reader.read("ScreeenPassSymbols", ScreeenPassSymbols); }

void BTerminalPuzzleLogic::remapReferences(const ReferenceMap& map) {
    for (Handle<Node>& place : ScreeenPassSymbols) map.remap(place);
}

bool BTerminalPuzzleLogic::PressTerminalButton(Node* key) {
    BTerminalPuzzlePart* part = key ? key->getComponent<BTerminalPuzzlePart>() : nullptr;
    if (!part) return false;
    const bool lit = part->SwitchPartState();
    PlayPuzzleSound(AudioList::DeviceClick, true);
    if (lit) {
        currentPartSequence.push_back(part->PardId);
    } else if (auto it = std::find(currentPartSequence.begin(), currentPartSequence.end(), part->PardId);
               it != currentPartSequence.end()) {
        // The test against end() is needed because erasing there is undefined; a key loaded
        // already lit was never added, so its first tap removes nothing.
        currentPartSequence.erase(it);
    }
    UpdateInputScreenState();
    // The length is tested first, so the success sound cannot play while a sixth, wrong key is lit
    // beside the five right ones.
    return currentPartSequence.size() == CODE_LENGTH && compireSolvedParts();
}

void BTerminalPuzzleLogic::SolvePuzzle() {
    currentPartSequence.insert(currentPartSequence.end(), solvedPartSequence.begin(), solvedPartSequence.end());
}

void BTerminalPuzzleLogic::UpdateInputScreenState() {
    const size_t filled = currentPartSequence.size();
    // With two keys lit, places 0 and 1 become 100 wide and the others 20; more lit keys than
    // places simply fill them all.
    for (size_t i = 0; i < ScreeenPassSymbols.size(); ++i)
        if (Node* place = ScreeenPassSymbols[i].get())
            place->setLocalScale({i < filled ? FILLED_WIDTH : EMPTY_WIDTH, FILLED_WIDTH, FILLED_WIDTH});
}

bool BTerminalPuzzleLogic::compireSolvedParts() {
    // Order is ignored: 19, 3, 8, 17, 11 passes. The five code numbers are distinct, so a list of
    // exactly five that holds them all has no room for another.
    for (int number : solvedPartSequence)
        if (std::find(currentPartSequence.begin(), currentPartSequence.end(), number) == currentPartSequence.end())
            return false;
    PlayPuzzleSound(AudioList::AccessSuccess, true);
    return true;
}

}  // namespace bl
