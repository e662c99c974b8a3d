// Where a quarter-size glow picture has anything in it, for a software renderer, which pays for every pixel it
// touches: the blur need only run around the bright parts, and the glow need only be added onto the tiles of the
// picture it reaches. Reading the small picture back costs little there (the processor draws it anyway); a GPU is
// never asked to, since it would wait for it. Skipping only what is exactly zero keeps the picture as it was.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/sdl/render/InterfaceFrame.h"

namespace bl {

class GlowMask {
public:
    // Glow texels a side of one tile of the mask.
    static constexpr int kTile = 16;

    // Reads rgba (size.x × size.y texels, bottom row first): which tiles hold a texel above zero, or within reach
    // texels of one.
    void read(const std::vector<uint8_t>& rgba, glm::ivec2 size, int reach);
    bool empty() const { return !any_; }
    // Runs of marked tiles along each row, as rectangles in pixels of a picture of fullSize that the glow covers.
    std::vector<PixelRect> spans(glm::ivec2 fullSize) const;

private:
    glm::ivec2 size_{0}, tiles_{0};
    std::vector<uint8_t> marked_;
    bool any_ = false;
};

}  // namespace bl
