/*
 * Parses a layered grid maze from digit strings and works out where a swiped key comes to rest.
 * fromRows checks the shape and the characters before it builds a board, so cell can index the
 * grid once its own bounds check passes. slide asks isWayOut first, then walks cell by cell; it
 * changes nothing in the board, and the caller carries position and layer on from the returned
 * Move.
 */
#include "game/puzzles/KeyMazeBoard.h"

#include <algorithm>

namespace bl {

std::optional<KeyMazeBoard> KeyMazeBoard::fromRows(const std::vector<std::vector<std::string>>& layers,
                                                   std::string& error) {
    std::vector<Layer> parsed;
    for (size_t l = 0; l < layers.size(); ++l) {
        if (layers[l].size() != ROWS) {
            error = "layer " + std::to_string(l) + " has " + std::to_string(layers[l].size()) + " rows, not " +
                    std::to_string(ROWS);
            return std::nullopt;
        }
        Layer layer{};
        for (int y = 0; y < ROWS; ++y) {
            const std::string& row = layers[l][static_cast<size_t>(y)];
            if (row.size() != COLUMNS) {
                error = "layer " + std::to_string(l) + ", row " + std::to_string(y) + ": \"" + row + "\" is not " +
                        std::to_string(COLUMNS) + " cells";
                return std::nullopt;
            }
            for (int x = 0; x < COLUMNS; ++x) {
                const char c = row[static_cast<size_t>(x)];
                // The accepted range matches the Cell values 0 to 4, so subtracting '0' below
                // gives a Cell directly: '3' becomes LAYER_FIRST.
                if (c < '0' || c > '4') {
                    error = "layer " + std::to_string(l) + ", row " + std::to_string(y) + ": unknown cell '" +
                            std::string(1, c) + "'";
                    return std::nullopt;
                }
                layer[static_cast<size_t>(y)][static_cast<size_t>(x)] = c - '0';
            }
        }
        parsed.push_back(layer);
    }
    if (parsed.empty()) {
        error = "no layers";
        return std::nullopt;
    }
    return KeyMazeBoard(std::move(parsed));
}

int KeyMazeBoard::cell(int layer, glm::ivec2 at) const {
    // A layer out of range also reads as WALL, so a slide on an empty board stays where it is.
    if (!inside(at) || layer < 0 || layer >= layerCount()) return WALL;
    return layers_[static_cast<size_t>(layer)][static_cast<size_t>(at.y)][static_cast<size_t>(at.x)];
}

bool KeyMazeBoard::isWayOut(glm::ivec2 from, int layer, glm::ivec2 d) const {
    return from == glm::ivec2(COLUMNS - 1, 0) && d == glm::ivec2(1, 0) && layer == layerCount() - 1;
}

KeyMazeBoard::Move KeyMazeBoard::slide(glm::ivec2 from, int layer, glm::ivec2 d) const {
    Move move;
    move.layerAfter = layer;
    if (isWayOut(from, layer, d)) {
        move.to = {COLUMNS, 0};
        move.cells = 1;
        move.escapes = true;
        return move;
    }
    glm::ivec2 at = from;
    // Only a wall or the edge ends this loop, so d must not be zero.
    while (true) {
        const glm::ivec2 next = at + d;
        if (!inside(next)) break;
        // Walls come from the starting layer for the whole slide, even after a switching cell has
        // been passed.
        const int c = cell(layer, next);
        // Counted from the starting layer, not from layerAfter: two LAYER_UP cells passed from
        // layer 0 lead to layer 1, not 2. The last layer stays the last.
        if (c == LAYER_UP) move.layerAfter = std::min(layer + 1, layerCount() - 1);
        if (c == LAYER_FIRST) move.layerAfter = 0;
        if (c == WALL) break;
        at = next;
        ++move.cells;
    }
    move.to = at;
    return move;
}

}  // namespace bl
