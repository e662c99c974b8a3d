/*
 * Marks the tiles of a small picture that lie near a texel with colour in it, then turns them into
 * rectangles of a larger picture. read replaces the size, tile grid and marks that spans works
 * from, so spans describes the last picture read.
 */
#include "platform/sdl/render/GlowMask.h"

#include <algorithm>

namespace bl {

void GlowMask::read(const std::vector<uint8_t>& rgba, glm::ivec2 size, int reach) {
    size_ = size;
    // Rounded up so that a partial tile at the edge counts: 342 texels make 22 tiles.
    tiles_ = (size + kTile - 1) / kTile;
    marked_.assign(static_cast<size_t>(tiles_.x) * tiles_.y, 0);
    any_ = false;
    for (int y = 0; y < size.y; ++y) {
        const uint8_t* row = &rgba[static_cast<size_t>(y) * size.x * 4];
        for (int x = 0; x < size.x; ++x) {
            const uint8_t* texel = row + x * 4;
            if ((texel[0] | texel[1] | texel[2]) == 0) continue;
            any_ = true;
            // Every tile within reach of this texel.
            const glm::ivec2 from = glm::max(glm::ivec2(x, y) - reach, glm::ivec2(0)) / kTile;
            // Clamped to the last texel before dividing, so the tile index stays inside the grid.
            const glm::ivec2 to = glm::min(glm::ivec2(x, y) + reach, size - 1) / kTile;
            for (int ty = from.y; ty <= to.y; ++ty)
                for (int tx = from.x; tx <= to.x; ++tx) marked_[static_cast<size_t>(ty) * tiles_.x + tx] = 1;
        }
    }
}

std::vector<PixelRect> GlowMask::spans(glm::ivec2 fullSize) const {
    std::vector<PixelRect> out;
    // Tile edges in full pixels, rounded outwards: starts down, ends up.
    auto edge = [](int tile, int full, int small, bool up) {
        const long scaled = static_cast<long>(tile) * kTile * full;
        // With 342 texels for 1366 pixels, edge 1 is 63 rounded down and 64 rounded up; edge 22
        // lies past the picture and is held to 1366.
        return static_cast<int>(std::min<long>(full, (scaled + (up ? small - 1 : 0)) / std::max(small, 1)));
    };
    for (int ty = 0; ty < tiles_.y; ++ty)
        for (int tx = 0; tx < tiles_.x;) {
            if (!marked_[static_cast<size_t>(ty) * tiles_.x + tx]) {
                ++tx;
                continue;
            }
            const int first = tx;
            while (tx < tiles_.x && marked_[static_cast<size_t>(ty) * tiles_.x + tx]) ++tx;
            const int x0 = edge(first, fullSize.x, size_.x, false), x1 = edge(tx, fullSize.x, size_.x, true);
            const int y0 = edge(ty, fullSize.y, size_.y, false), y1 = edge(ty + 1, fullSize.y, size_.y, true);
            out.push_back({x0, y0, x1 - x0, y1 - y0});
        }
    return out;
}

}  // namespace bl
