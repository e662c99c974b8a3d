// The delivery panel of room 765: four number blocks, each showing one digit face; a tap turns a block to
// its next digit. The order number is entered when the four blocks read "7193".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "game/puzzles/PuzzleRoot.h"

namespace bl {

class FieldReader;

// One block: its faces (face i shows the digit i) and the face shown, 0 at the start.
class R412NumberBlockPart : public Cloneable<R412NumberBlockPart, Behaviour> {
public:
    std::string_view typeName() const override { return "R412NumberBlockPart"; }
    // "AllNumbers": the faces, digit 0 first (kept in a "Skip" subtree: only the block shows and hides them).
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    // The next face; after the last one the block goes on with 1 (face 0 shows only at the start).
    void Increes();
    int CurrentNumber() const { return currentState; }
    // Shows face value only; the face already shown changes nothing.
    void CurrentNumber(int value);

    std::vector<Handle<Node>> AllNumbers;
    int currentState = 0;

protected:
    void Awake() override;

private:
    void showFace(int value);
};

class R412NumberBlockPuzzleLogic : public Cloneable<R412NumberBlockPuzzleLogic, PuzzleRoot> {
public:
    std::string_view typeName() const override { return "R412NumberBlockPuzzleLogic"; }
    // "allNumbers": the four blocks, left to right, each carrying an R412NumberBlockPart.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    // Turns the block on; true when the four blocks then read the order number.
    bool OnNumberTap(Node* block);
    // The blocks' digits joined left to right ("0000" at the start).
    std::string Reading() const;

    std::vector<Handle<Node>> allNumbers;
    std::string solvedKode = "7193";
};

}  // namespace bl
