// Glyph bitmaps packed into one 8-bit coverage image, rasterised through the font on first use at whole pixel sizes, so
// text is drawn texel for pixel. When the image is full it is emptied and packing starts again (the generation counts
// these restarts). Knows nothing of GL: the renderer uploads the rows that changed.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace bl {

class Font;

struct AtlasGlyph {
    int width = 0;  // 0 for blanks: nothing to draw
    int height = 0;
    int left = 0;  // bitmap's top-left corner from the pen on the baseline, pixels, y up
    int top = 0;
    glm::vec2 uvMin{0.0f};  // top-left texel corner
    glm::vec2 uvMax{0.0f};
};

class GlyphAtlas {
public:
    static constexpr int kMaxPixelSize = 192;  // larger text is drawn scaled up from this size

    // Every room, view and panel of the tour fill under a third of it (English or Russian); the driver keeps a copy.
    explicit GlyphAtlas(int size = 1024);

    // The glyph at pixelSize pixels per em (1 … kMaxPixelSize). A copy: packing may empty the atlas.
    AtlasGlyph glyph(const Font& font, char32_t codePoint, int pixelSize);

    int size() const { return size_; }
    const uint8_t* pixels() const { return pixels_.data(); }
    uint64_t generation() const { return generation_; }
    // The rows [begin, end) written since the last call; false when none were.
    bool takeChangedRows(int& begin, int& end);

private:
    struct Key {
        const Font* font;
        char32_t codePoint;
        int pixelSize;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.font) ^ (static_cast<size_t>(k.codePoint) * 0x9E3779B97F4A7C15ull) ^
                   (static_cast<size_t>(k.pixelSize) << 21);
        }
    };

    bool place(int width, int height, int& x, int& y);
    void clear();

    int size_;
    std::vector<uint8_t> pixels_;
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    int changedBegin_ = 0, changedEnd_ = 0;
    uint64_t generation_ = 0;
};

}  // namespace bl
