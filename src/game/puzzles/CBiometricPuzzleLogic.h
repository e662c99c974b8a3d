// The courtyard's projection terminal: a projected pattern of five bars of three lengths each. A tap
// moves a bar to its next length; the five target lengths open the way to the basement.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/puzzles/PuzzleRoot.h"

namespace bl {

class FieldReader;
class Node;

// One projected bar: its index in the pattern and its current length index.
class CBiometricPuzzlePart : public Cloneable<CBiometricPuzzlePart> {
public:
    std::string_view typeName() const override { return "CBiometricPuzzlePart"; }
    void readFields(FieldReader&) {}

    int PartID = 0;
    int CurrentSie = 2;
};

class CBiometricPuzzleLogic : public Cloneable<CBiometricPuzzleLogic, PuzzleRoot> {
public:
    static constexpr int BAR_COUNT = 5;
    static constexpr int SIZE_COUNT = 3;
    static constexpr float CHANGE_TIME = 0.25f;

    std::string_view typeName() const override { return "CBiometricPuzzleLogic"; }
    // "BiometricPuzzleParts": the five bars in index order, each carrying a CBiometricPuzzlePart.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    std::vector<Handle<Node>> BiometricPuzzleParts;
    // A bar's local z scale for length index 0, 1, 2 (x and y stay 100).
    static constexpr std::array<float, SIZE_COUNT> partSizes{30.0f, 60.0f, 100.0f};
    static constexpr std::array<int, BAR_COUNT> startPartsSizes{0, 2, 1, 2, 0};
    static constexpr std::array<int, BAR_COUNT> solvedPartSizes{2, 1, 2, 0, 1};
    std::array<int, BAR_COUNT> currentPartSizes{startPartsSizes};

    // The start pattern, at once (it is fixed, not random).
    void ShufflePuzzle();
    // Moves the bar to its next length; true exactly when this tap completed the pattern. A tap while
    // the bar still changes is ignored.
    bool ChangePartSize(Node* bar);

private:
    bool checkSolvedStates();
};

}  // namespace bl
