// The access terminal of the Basement's white door: symbol keys that light at a tap and a display of five
// places; the door opens when exactly the five right keys are lit, in any order.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "game/puzzles/PuzzleRoot.h"

namespace bl {

class FieldReader;

// One key: its number and whether it is lit. The key's own shape is its light, drawn while it is lit.
class BTerminalPuzzlePart : public Cloneable<BTerminalPuzzlePart> {
public:
    std::string_view typeName() const override { return "BTerminalPuzzlePart"; }
    // "PardId", "isActive".
    void readFields(FieldReader& reader);

    // Flips isActive, shows or hides the key's light accordingly; the new isActive.
    bool SwitchPartState();

    int PardId = 0;
    bool isActive = false;
};

class BTerminalPuzzleLogic : public Cloneable<BTerminalPuzzleLogic, PuzzleRoot> {
public:
    static constexpr size_t CODE_LENGTH = 5;
    static constexpr std::array<int, CODE_LENGTH> solvedPartSequence{3, 17, 8, 11, 19};
    static constexpr float FILLED_WIDTH = 100.0f;
    static constexpr float EMPTY_WIDTH = 20.0f;

    std::string_view typeName() const override { return "BTerminalPuzzleLogic"; }
    // "ScreeenPassSymbols": the display's five places, left to right.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    // Lights or darkens the key; true when exactly five keys are lit and they are the right ones.
    bool PressTerminalButton(Node* key);
    // The code as entered (for a terminal already solved): the display shows it full; no key lights.
    void SolvePuzzle();
    // One filled place per lit key, the rest narrow strokes.
    void UpdateInputScreenState();
    // Every number of the code is among the lit keys (and the success sound).
    bool compireSolvedParts();

    std::vector<Handle<Node>> ScreeenPassSymbols;
    std::vector<int> currentPartSequence;
};

}  // namespace bl
