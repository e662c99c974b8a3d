// Shelf packing: glyphs fill rows left to right; a glyph that does not fit starts the next row.
#include "platform/sdl/render/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/ui/Font.h"

namespace bl {
namespace {
constexpr int kPadding = 1;  // keeps neighbours out of linear filtering
}

GlyphAtlas::GlyphAtlas(int size) : size_(size), pixels_(static_cast<size_t>(size) * size, 0) {
    changedEnd_ = size_;  // the first upload sends the whole (empty) image
}

AtlasGlyph GlyphAtlas::glyph(const Font& font, char32_t codePoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    // The font counts by its address, so the same character from two Font objects takes two
    // places.
    const Key key{&font, codePoint, pixelSize};
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

    const GlyphBitmap bitmap = font.rasterize(codePoint, static_cast<float>(pixelSize));
    AtlasGlyph entry;
    int x = 0, y = 0;
    // A blank takes no room but is still stored below with width 0, so it is rasterised only once.
    if (bitmap.width > 0 && bitmap.height > 0) {
        if (!place(bitmap.width, bitmap.height, x, y)) {
            clear();
            place(bitmap.width, bitmap.height, x, y);
        }
        for (int row = 0; row < bitmap.height; ++row)
            std::memcpy(&pixels_[static_cast<size_t>(y + row) * size_ + x],
                        &bitmap.coverage[static_cast<size_t>(row) * bitmap.width], static_cast<size_t>(bitmap.width));
        // An empty range is begin not below end, usually 0 and 0. Taking the minimum then would
        // drag begin to 0, so a first glyph at row 100 sets it to 100 instead.
        changedBegin_ = changedBegin_ < changedEnd_ ? std::min(changedBegin_, y) : y;
        changedEnd_ = std::max(changedEnd_, y + bitmap.height);
        const float texel = 1.0f / static_cast<float>(size_);
        entry = {bitmap.width,
                 bitmap.height,
                 bitmap.left,
                 bitmap.top,
                 glm::vec2(static_cast<float>(x), static_cast<float>(y)) * texel,
                 glm::vec2(static_cast<float>(x + bitmap.width), static_cast<float>(y + bitmap.height)) * texel};
    }
    return glyphs_.emplace(key, entry).first->second;
}

bool GlyphAtlas::place(int width, int height, int& x, int& y) {
    if (width + kPadding > size_ || height + kPadding > size_) return false;
    // In an image 1024 wide with shelfX_ at 1010, a glyph 20 wide needs 1031, so a new shelf opens
    // below the tallest glyph of this one, padding included.
    if (shelfX_ + width + kPadding > size_) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + kPadding > size_) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height + kPadding);
    return true;
}

void GlyphAtlas::clear() {
    glyphs_.clear();
    // Wiped as well as forgotten, or remains of old glyphs would show in the padding between new
    // ones.
    std::fill(pixels_.begin(), pixels_.end(), 0);
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    changedBegin_ = 0;
    changedEnd_ = size_;
    // Texture coordinates handed out earlier no longer match the image; a caller can tell by this
    // count.
    ++generation_;
}

bool GlyphAtlas::takeChangedRows(int& begin, int& end) {
    // Also true after a call that took the rows, since that leaves both ends at 0.
    if (changedEnd_ <= changedBegin_) return false;
    begin = changedBegin_;
    end = changedEnd_;
    changedBegin_ = changedEnd_ = 0;
    return true;
}

}  // namespace bl
