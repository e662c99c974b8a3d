// The key maze on the Garage's board: swipes slide the key (KeyTile) over three layers of walls until a wall
// or the edge stops it; switching cells change the layer drawing shown after the move, and on the last
// layer the key slides out at the right end of the first row: the maze is solved and the key can be taken.
// Swipes come from the FourWaySwipe on the puzzle's own object, which the room enables only while the
// board is zoomed in.
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "game/puzzles/KeyMazeBoard.h"
#include "game/puzzles/PuzzleRoot.h"

namespace bl {

class FieldReader;
class FourWaySwipe;

class GKeyPuzzleLogic : public Cloneable<GKeyPuzzleLogic, PuzzleRoot> {
public:
    // The key's local position at grid cell (0, 0); grid x runs along local x, grid y along local z.
    static constexpr glm::vec3 startPosition{-0.53f, 0.14f, -0.927f};
    static constexpr float oneStepSizeX = 0.202f;
    static constexpr float oneStepSizeY = 0.2f;
    static constexpr float SECONDS_PER_CELL = 0.05f;

    std::string_view typeName() const override { return "GKeyPuzzleLogic"; }
    // "KeyTile", "EndLevel", "SolvedArrows", "levelTiles" (references) and "puzzleLevels": one list of ten
    // rows of six digits per layer (0 free, 1 wall, 2 up one layer, 3 back to the first, 4 exit marking).
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    Handle<Node> KeyTile;
    Handle<Node> EndLevel;
    Handle<Node> SolvedArrows;
    std::vector<Handle<Node>> levelTiles;
    KeyMazeBoard puzzleLevels;

    // Back to the start: the key at (0, 0), the first layer shown once the (empty) move arrives.
    void ResetPuzzle();
    // The board as a solved maze leaves it: the key outside the way out, the exit drawing shown.
    void ShowSolvedBoard();
    void ActivatePuzzle();
    void DeactivatePuzzle();
    // d is a unit step in grid units: (±1, 0) or (0, ±1).
    void FingerSwipe(glm::vec2 swipeDelta);

    glm::ivec2 currentPosition() const { return currentPosition_; }
    int currentLevel() const { return currentLevel_; }
    bool isSolved() const { return solved_; }
    // The key's local position for a grid cell.
    static glm::vec3 cellPosition(glm::ivec2 cell);

protected:
    void Awake() override;

private:
    void moveKeyTile(int cellsSlid);
    void puzzleSolved();
    void showLayer(int layer);
    FourWaySwipe* swipeInput() const;

    glm::ivec2 currentPosition_{0, 0};
    int currentLevel_ = 0;
    int changeLevelTo_ = 0;
    bool solved_ = false;
};

}  // namespace bl
