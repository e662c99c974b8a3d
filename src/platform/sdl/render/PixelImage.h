// A picture read back from the renderer: 8-bit RGBA, rows from the top, as PNG files store them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace bl {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    // x from the left, y from the top.
    glm::u8vec4 at(int x, int y) const;
    // A screen point as the engine counts pixels (origin bottom left, y up), e.g. a projected centre.
    glm::u8vec4 atScreen(glm::vec2 pixel) const;
    // Writes an RGB PNG, creating missing folders; false with the reason in error.
    bool savePng(const std::string& path, std::string& error) const;
};

}  // namespace bl
