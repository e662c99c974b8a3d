// The apartment's furniture in front of the cocktail book: the pouf and the table slide aside first (in
// either order), then the case, then the sofa; they slide back only in the reverse order.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/puzzles/PuzzleRoot.h"

namespace bl {

class FieldReader;
class Node;

// One piece of furniture: the room's animator bool that slides it.
class AFurniturePuzzlePart : public Cloneable<AFurniturePuzzlePart> {
public:
    std::string_view typeName() const override { return "AFurniturePuzzlePart"; }
    // "AnimationKey": the animator bool.
    void readFields(FieldReader& reader);

    std::string AnimationKey;
};

class AFurniturePuzzleLogic : public Cloneable<AFurniturePuzzleLogic, PuzzleRoot> {
public:
    enum Piece { POOF = 0, TABLE = 1, CASE = 2, SOFA = 3, PIECES_COUNT = 4 };

    std::string_view typeName() const override { return "AFurniturePuzzleLogic"; }
    void readFields(FieldReader&) {}

    // When the piece may move now: flips it and returns its AnimationKey; otherwise "" and nothing changes.
    std::string MoveFurniture(Node* piece);
    // Whether the piece (recognised by its name) may move either way now; false for anything else.
    bool MayMove(std::string_view pieceName) const;
    // Whether every piece is slid aside: what stood behind them is free.
    bool AllMoved() const;

    std::array<bool, PIECES_COUNT> movedState{};
};

}  // namespace bl
