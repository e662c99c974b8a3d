// The laboratory's power: three handles under the floor hatch, each turning through three positions.
// The power comes back when the three stand in one combination.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "game/puzzles/PuzzleRoot.h"

namespace bl {

class FieldReader;

// One handle: the position it stands at, 0, 1 or 2.
class LPowerPuzzlePart : public Cloneable<LPowerPuzzlePart, Behaviour> {
public:
    std::string_view typeName() const override { return "LPowerPuzzlePart"; }
    void readFields(FieldReader& reader);

    int currentRotation = 0;
};

class LPowerPuzzleLogic : public Cloneable<LPowerPuzzleLogic, PuzzleRoot> {
public:
    static constexpr int POSITIONS = 3;
    static constexpr float TURN_TIME = 0.5f;
    // The handle's local y angle, in degrees, at each position.
    static constexpr std::array<int, POSITIONS> positionRotations{120, 180, 240};
    // The position each handle must stand at, in the order of allHendles: 180°, 120° and 240°.
    static constexpr std::array<int, 3> solvedRotations{1, 0, 2};

    std::string_view typeName() const override { return "LPowerPuzzleLogic"; }
    // "allHendles": the three handles, each carrying an LPowerPuzzlePart.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    // Turns the handle to its next position; true when afterwards all three stand right. A handle that
    // is still turning ignores the tap.
    bool TurnPowerHandl(Node* handle);
    // Every handle back to its first position, at once.
    void ResetPuzzle();
    // Whether the handles stand in the combination.
    bool IsSolved() const;

    std::vector<Handle<Node>> allHendles;
};

}  // namespace bl
