// Reads the font file once and answers metrics from stb_truetype, caching per-character lookups.
#include "engine/ui/Font.h"

#include <fstream>

#include <stb_truetype.h>

#include "engine/core/Log.h"

#ifndef BL_DEFAULT_FONT
// Loads a TrueType file through stb_truetype and turns code points into metrics and coverage
// bitmaps at a requested em size. Both defaultFont() and fromFile() load through read(); the
// measuring methods take font units from glyph() or the kerning cache and multiply them by
// scale(). A font without impl_ answers from fixed fallback numbers. The const lookups fill
// mutable caches without a lock, so threads sharing a font must take turns.
#define BL_DEFAULT_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

namespace bl {
namespace {

// Used only when there is no font file: a plain, legible guess.
constexpr float kFallbackAdvance = 0.5f;
// Fractions of the em size: at size 20 the ascent is 16 and the descent -4, which makes a line
// height of 20.
constexpr float kFallbackAscent = 0.8f;
constexpr float kFallbackDescent = -0.2f;

}  // namespace

// stb_truetype keeps a pointer into the bytes instead of copying them, so data must live as long
// as info and must not be resized after stbtt_InitFont.
struct Font::Impl {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
};

Font::Font() = default;
Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
Font::~Font() = default;

const Font& Font::defaultFont() {
    // The initialiser runs on the first call only and leaves a font even when loading fails, so
    // the dereference below holds.
    static const std::unique_ptr<Font> font = [] {
        std::string problem;
        std::unique_ptr<Font> loaded = read(BL_DEFAULT_FONT, problem);
        if (!loaded) {
            Log::error(problem + "; text is measured with a fallback advance");
            loaded.reset(new Font());
        }
        return loaded;
    }();
    return *font;
}

std::unique_ptr<Font> Font::fromFile(const std::string& path) {
    std::string problem;
    std::unique_ptr<Font> font = read(path, problem);
    if (!font) Log::error(problem);
    return font;
}

std::unique_ptr<Font> Font::read(const std::string& path, std::string& problem) {
    // Opened at the end so that tellg() gives the length; seekg(0) rewinds before reading.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff length = file ? static_cast<std::streamoff>(file.tellg()) : -1;
    auto impl = std::make_unique<Impl>();
    if (length > 0) {
        impl->data.resize(static_cast<size_t>(length));
        file.seekg(0);
        file.read(reinterpret_cast<char*>(impl->data.data()), length);
    }
    // Tested after the read, so a short read fails here too. An empty file passes and is rejected
    // below through the offset of -1.
    if (!file || length < 0) {
        problem = "Font file cannot be read: " + path;
        return nullptr;
    }
    const int offset = impl->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl->info, impl->data.data(), offset)) {
        problem = "Font file is not a TrueType font: " + path;
        return nullptr;
    }
    stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
    return std::unique_ptr<Font>(new Font(std::move(impl)));
}

float Font::scale(float size) const { return impl_ ? stbtt_ScaleForMappingEmToPixels(&impl_->info, size) : size; }

// Callers check impl_ first, since this dereferences it. A character the font lacks is cached too,
// with index 0, which is what hasGlyph() tests.
const Font::Glyph& Font::glyph(char32_t codePoint) const {
    auto found = glyphs_.find(codePoint);
    if (found != glyphs_.end()) return found->second;
    Glyph g;
    g.index = stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codePoint));
    stbtt_GetGlyphHMetrics(&impl_->info, g.index, &g.advance, &g.leftSideBearing);
    // References into an unordered_map survive rehashing, so the result stays valid as more glyphs
    // are added.
    return glyphs_.emplace(codePoint, g).first->second;
}

bool Font::hasGlyph(char32_t codePoint) const { return impl_ && glyph(codePoint).index != 0; }

FontVerticalMetrics Font::verticalMetrics(float size) const {
    if (!impl_) return {kFallbackAscent * size, kFallbackDescent * size, 0.0f};
    const float s = scale(size);
    return {impl_->ascent * s, impl_->descent * s, impl_->lineGap * s};
}

float Font::advance(char32_t codePoint, float size) const {
    if (!impl_) return kFallbackAdvance * size;
    return static_cast<float>(glyph(codePoint).advance) * scale(size);
}

float Font::kerning(char32_t left, char32_t right, float size) const {
    if (!impl_) return 0.0f;
    // The left character fills the upper 32 bits, so AV and VA have separate entries.
    const uint64_t key = (static_cast<uint64_t>(left) << 32) | right;
    auto found = kerning_.find(key);
    if (found == kerning_.end()) {
        const int units = stbtt_GetGlyphKernAdvance(&impl_->info, glyph(left).index, glyph(right).index);
        // Cached in font units, zeros included, so one entry serves every size.
        found = kerning_.emplace(key, units).first;
    }
    return static_cast<float>(found->second) * scale(size);
}

GlyphMetrics Font::glyphMetrics(char32_t codePoint, float size) const {
    GlyphMetrics m;
    if (!impl_) {
        m.advance = kFallbackAdvance * size;
        // The fallback ink box fills the whole advance, from the baseline to the ascent.
        m.inkRight = m.advance;
        m.inkTop = kFallbackAscent * size;
        return m;
    }
    const Glyph& g = glyph(codePoint);
    const float s = scale(size);
    m.advance = static_cast<float>(g.advance) * s;
    m.leftSideBearing = static_cast<float>(g.leftSideBearing) * s;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // A glyph without an outline, such as a space, keeps a zero ink box but still has its advance.
    if (stbtt_GetGlyphBox(&impl_->info, g.index, &x0, &y0, &x1, &y1)) {
        m.inkLeft = static_cast<float>(x0) * s;
        m.inkBottom = static_cast<float>(y0) * s;
        m.inkRight = static_cast<float>(x1) * s;
        m.inkTop = static_cast<float>(y1) * s;
    }
    return m;
}

GlyphBitmap Font::rasterize(char32_t codePoint, float pixelSize) const {
    GlyphBitmap bitmap;
    if (!impl_) return bitmap;
    const Glyph& g = glyph(codePoint);
    const float s = scale(pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&impl_->info, g.index, s, s, &x0, &y0, &x1, &y1);
    // A box from 1 to 9 across and -12 to 3 down gives 8 × 15 pixels, with left 1 and top 12.
    bitmap.width = x1 - x0;
    bitmap.height = y1 - y0;
    // A fresh bitmap drops the sizes just set, so blanks come back as 0 × 0.
    if (bitmap.width <= 0 || bitmap.height <= 0) return GlyphBitmap{};
    bitmap.left = x0;
    bitmap.top = -y0;  // stb's boxes grow downwards
    bitmap.coverage.assign(static_cast<size_t>(bitmap.width) * bitmap.height, 0);
    // The stride equals the width, so rows are packed without padding.
    stbtt_MakeGlyphBitmap(&impl_->info, bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width, s, s,
                          g.index);
    return bitmap;
}

}  // namespace bl
