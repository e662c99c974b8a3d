// The barman's safe in the Hard Code bar: four code cubes, each turned a quarter at a tap; the safe opens
// when every cube is back at its home angle, 0°.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "game/puzzles/PuzzleRoot.h"

namespace bl {

class FieldReader;

// One code cube: its angle about its own x axis, one of 0, 90, 180, 270.
class BSafePuzzlePart : public Cloneable<BSafePuzzlePart> {
public:
    std::string_view typeName() const override { return "BSafePuzzlePart"; }
    void readFields(FieldReader& reader);

    int CurrentRotationX = 0;
};

class BSafePuzzleLogic : public Cloneable<BSafePuzzleLogic, PuzzleRoot> {
public:
    // Where the cubes stand at every entry while the safe is closed: 3, 2, 3 and 1 quarter turns from home.
    static constexpr std::array<int, 4> START_ANGLES{90, 180, 90, 270};
    static constexpr int QUARTER_TURN = 90;
    static constexpr float TURN_TIME = 0.4f;

    std::string_view typeName() const override { return "BSafePuzzleLogic"; }
    // "allParts": the four cubes, each with a BSafePuzzlePart, in the order of START_ANGLES.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    // Puts every cube to its start angle at once.
    void ShufflePuzzle();
    // One quarter turn of the cube; true when afterwards the safe opens. A cube still turning ignores it.
    bool RotatePuzzlePart(Node* cube);
    // True (and the lock's sound) when every cube is at 0°.
    bool checkAllParts();

    std::vector<Handle<Node>> allParts;
};

}  // namespace bl
