/*
 * Reads single texels from a picture stored top row first, and writes it to disk as a PNG without
 * its alpha.
 */
#include "platform/sdl/render/PixelImage.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

// The PNG writer is compiled here, private to this file.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace bl {

glm::u8vec4 PixelImage::at(int x, int y) const {
    // Points outside give the nearest edge texel; the picture must not be empty, since the upper
    // bound would then be -1.
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

glm::u8vec4 PixelImage::atScreen(glm::vec2 pixel) const {
    const int x = static_cast<int>(std::floor(pixel.x));
    const int rowFromBottom = static_cast<int>(std::floor(pixel.y));
    // Flips the row: with height 600, y = 0.5 is the bottom row, 599.
    return at(x, height - 1 - rowFromBottom);
}

bool PixelImage::savePng(const std::string& path, std::string& error) const {
    if (empty()) {
        error = "there is no picture to save";
        return false;
    }
    const std::filesystem::path file(path);
    std::error_code ignored;
    // A failure here is not reported on its own; the write below then fails and sets the error.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    // Copies three of each four bytes, dropping alpha.
    for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i) std::copy_n(&rgba[i * 4], 3, &rgb[i * 3]);
    if (stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3)) return true;
    error = "cannot write " + path;
    return false;
}

}  // namespace bl
