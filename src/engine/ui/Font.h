// A TrueType font read through stb_truetype: metrics for measuring text and glyph bitmaps for renderers.
// Sizes are em sizes in whatever unit the caller measures in (canvas units for labels, pixels for
// bitmaps). Without a font file every glyph gets a fallback advance, so measuring never fails.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace bl {

struct FontVerticalMetrics {
    float ascent = 0.0f;   // above the baseline, positive
    float descent = 0.0f;  // below the baseline, negative
    float lineGap = 0.0f;
    float lineHeight() const { return ascent - descent + lineGap; }
};

// Placement of one glyph relative to the pen on the baseline, y up.
struct GlyphMetrics {
    float advance = 0.0f;
    float leftSideBearing = 0.0f;
    float inkLeft = 0.0f, inkBottom = 0.0f, inkRight = 0.0f, inkTop = 0.0f;
};

// An 8-bit coverage bitmap, rows top first. left/top place its top-left corner relative to the pen on
// the baseline (top = pixels above the baseline).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

class Font {
public:
    // DejaVu Sans (BL_DEFAULT_FONT), read once; a missing file is logged once and measured with fallbacks.
    static const Font& defaultFont();
    // The font in a TrueType file, or nullptr (logged) when it cannot be read.
    static std::unique_ptr<Font> fromFile(const std::string& path);
    // A font with no outlines: fallback metrics only.
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool hasOutlines() const { return impl_ != nullptr; }
    bool hasGlyph(char32_t codePoint) const;

    FontVerticalMetrics verticalMetrics(float size) const;
    float advance(char32_t codePoint, float size) const;
    // The extra advance between two neighbouring characters (negative pulls them together).
    float kerning(char32_t left, char32_t right, float size) const;
    GlyphMetrics glyphMetrics(char32_t codePoint, float size) const;
    // The glyph rasterised at pixelSize pixels per em; empty for blanks and without a font file.
    GlyphBitmap rasterize(char32_t codePoint, float pixelSize) const;

private:
    struct Impl;
    struct Glyph {
        int index = 0;
        int advance = 0;  // font units
        int leftSideBearing = 0;
    };
    explicit Font(std::unique_ptr<Impl> impl);
    static std::unique_ptr<Font> read(const std::string& path, std::string& problem);
    const Glyph& glyph(char32_t codePoint) const;
    float scale(float size) const;

    std::unique_ptr<Impl> impl_;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
    mutable std::unordered_map<uint64_t, int> kerning_;
};

}  // namespace bl
