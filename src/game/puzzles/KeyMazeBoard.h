// The rules of the Garage's key maze, apart from the scene: three layers of a 6 × 10 grid, a key that
// slides in the swiped direction until a wall or the board's edge stops it, cells that switch the layer
// shown after the move, and the way out at the right end of the first row of the last layer.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace bl {

class KeyMazeBoard {
public:
    static constexpr int COLUMNS = 6;
    static constexpr int ROWS = 10;

    enum Cell : int { FREE = 0, WALL = 1, LAYER_UP = 2, LAYER_FIRST = 3, EXIT_MARK = 4 };
    using Layer = std::array<std::array<int, COLUMNS>, ROWS>;  // [y][x]

    // The outcome of one swipe.
    struct Move {
        glm::ivec2 to{0, 0};   // where the key stops (COLUMNS, 0 when it leaves the board)
        int cells = 0;         // how many cells it slides
        int layerAfter = 0;    // the layer shown once it arrives
        bool escapes = false;  // it left the board through the way out
    };

    KeyMazeBoard() = default;
    explicit KeyMazeBoard(std::vector<Layer> layers) : layers_(std::move(layers)) {}

    // Rows written as strings of digits, one list of ten rows per layer: {{"300010", …}, …}. Returns
    // nullopt and fills error when a row has the wrong length or an unknown cell.
    static std::optional<KeyMazeBoard> fromRows(const std::vector<std::vector<std::string>>& layers,
                                                std::string& error);

    int layerCount() const { return static_cast<int>(layers_.size()); }
    bool empty() const { return layers_.empty(); }
    // The cell at (x, y) of layer; the edge counts as a wall.
    int cell(int layer, glm::ivec2 at) const;
    static bool inside(glm::ivec2 at) { return at.x >= 0 && at.x < COLUMNS && at.y >= 0 && at.y < ROWS; }

    // The swipe d (a unit step) from `from` on `layer`. The cell the key starts on is not read; the last
    // switching cell it passes decides the layer after the move.
    Move slide(glm::ivec2 from, int layer, glm::ivec2 d) const;

    // The way out: the last cell of the first row, swiped to the right, on the last layer.
    bool isWayOut(glm::ivec2 from, int layer, glm::ivec2 d) const;

private:
    std::vector<Layer> layers_;
};

}  // namespace bl
