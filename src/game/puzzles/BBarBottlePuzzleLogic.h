// The bottle shelf in the Hard Code bar: each bottle is pushed aside and tilted at a tap, and pushed back
// at the next; when every bottle stands aside, the vent grate behind the shelf opens.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "game/puzzles/PuzzleRoot.h"

namespace bl {

class FieldReader;

// One bottle place: the bottle that moves, how far and to which side, and whether it stands aside.
class BBarBottlePuzzlePart : public Cloneable<BBarBottlePuzzlePart> {
public:
    std::string_view typeName() const override { return "BBarBottlePuzzlePart"; }
    // "BottleTarget", "MoveIndex" (steps of 0.25 along the bottle's x and 26° about its z; negative: to
    // the other side), "IsMoved".
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    Handle<Node> BottleTarget;
    int MoveIndex = 1;
    bool IsMoved = false;
};

class BBarBottlePuzzleLogic : public Cloneable<BBarBottlePuzzleLogic, PuzzleRoot> {
public:
    static constexpr float MOVE_STEP = 0.25f;
    static constexpr float TILT_STEP = 26.0f;
    static constexpr float MOVE_TIME = 0.5f;

    std::string_view typeName() const override { return "BBarBottlePuzzleLogic"; }
    // "AllBottlePlaces": the bottle places, each with a BBarBottlePuzzlePart.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    // Moves the place's bottle aside or back; true when afterwards every bottle stands aside. A bottle
    // still moving ignores the tap.
    bool TurnBottle(Node* place);
    bool checkAll() const;

    std::vector<Handle<Node>> AllBottlePlaces;
};

}  // namespace bl
