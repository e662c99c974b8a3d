// Greedy line breaking over measured advances, with kerning between neighbours on a line.
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/core/Utf.h"
#include "engine/ui/Font.h"

namespace bl {
namespace {

// Lets a line that fits exactly stay whole despite rounding.
constexpr float kFitTolerance = 1e-3f;

// One decoded character; byte is its offset in the whole text, not in the paragraph, so lines can
// be kept as byte ranges.
struct MeasuredChar {
    char32_t codePoint;
    size_t byte;
    bool blank;
    float advance;
};

bool isBlank(char32_t c) { return c == ' ' || c == '\t'; }

std::vector<MeasuredChar> measureChars(const Font& font, std::string_view text, size_t begin, size_t end, float size) {
    std::vector<MeasuredChar> chars;
    for (size_t pos = begin; pos < end;) {
        const size_t at = pos;
        // Cutting the text at end keeps a broken sequence from reading into the next line, while
        // starting the view at 0 keeps the offsets those of the whole text.
        char32_t c = decodeUtf8(text.substr(0, end), pos);
        if (c == '\t') c = ' ';
        // A tab was turned into a space above and is as wide as one; other control characters take
        // no room.
        const float advance = c < 0x20 ? 0.0f : font.advance(c, size);
        chars.push_back({c, at, isBlank(c), advance});
    }
    return chars;
}

// Appends the lines of one paragraph. Each turn of the outer loop takes at least one character,
// even one wider than the limit, so it ends for any width.
void breakParagraph(const Font& font, std::string_view text, size_t begin, size_t end, float size, float wrapWidth,
                    std::vector<TextLine>& lines) {
    const std::vector<MeasuredChar> chars = measureChars(font, text, begin, end, size);
    const size_t count = chars.size();
    // An empty paragraph still makes a line: "a\n\nb" has three.
    if (count == 0) {
        lines.push_back({begin, begin, 0.0f});
        return;
    }
    auto byteAt = [&](size_t index) { return index < count ? chars[index].byte : end; };
    const bool wraps = wrapWidth != TextLayout::kNoWrap;
    size_t lineStart = 0;
    while (lineStart < count) {
        float width = 0.0f;
        size_t lineEnd = count, nextStart = count;
        size_t wrapAt = count;  // first blank after the last word that fitted
        float widthAtWrap = 0.0f;
        for (size_t i = lineStart; i < count; ++i) {
            // The first character of a line gets no kerning, as its neighbour is on the line
            // before.
            const float step =
                chars[i].advance + (i > lineStart ? font.kerning(chars[i - 1].codePoint, chars[i].codePoint, size) : 0);
            // Blanks never force a break, so they may run past the limit. With advances of 10 and
            // a limit of 50, "aaa bbb" reaches 50 at the first b of the second word; the next b
            // would make 60 and breaks the line.
            if (wraps && !chars[i].blank && i > lineStart && width + step > wrapWidth + kFitTolerance) {
                if (wrapAt < count) {
                    // The line goes back to its last whole word: in that example "aaa" with a
                    // width of 30. The blanks at the break belong to neither line, and skipping
                    // them stops at chars[i] at the latest, which is not blank.
                    lineEnd = wrapAt;
                    width = widthAtWrap;
                    nextStart = wrapAt;
                    while (chars[nextStart].blank) ++nextStart;
                } else {
                    // No blank to break at, so the word itself is cut: seven characters of 10 in a
                    // limit of 50 give five and two.
                    lineEnd = nextStart = i;
                }
                break;
            }
            // Only the first blank of a run is noted, which leaves the run out of the line's
            // width. Blanks that open a line are no place to break.
            if (chars[i].blank && i > lineStart && !chars[i - 1].blank) {
                wrapAt = i;
                widthAtWrap = width;
            }
            width += step;
        }
        lines.push_back({byteAt(lineStart), byteAt(lineEnd), width});
        lineStart = nextStart;
    }
}

}  // namespace

TextLayout TextLayout::compute(const Font& font, std::string_view text, float fontSize, float lineSpacing,
                               float wrapWidth) {
    TextLayout layout;
    const FontVerticalMetrics metrics = font.verticalMetrics(fontSize);
    layout.ascent_ = metrics.ascent;
    layout.descent_ = metrics.descent;
    layout.lineAdvance_ = metrics.lineHeight() * lineSpacing;
    // The metrics are set before this return, so baselineStart also works for an empty text. No
    // lines means a height of 0.
    if (text.empty()) return layout;
    for (size_t begin = 0;;) {
        const size_t newline = text.find('\n', begin);
        const size_t end = newline == std::string_view::npos ? text.size() : newline;
        // Drops the carriage return of a Windows line ending; the check against begin keeps an
        // empty line from looking at the character before it.
        const size_t visibleEnd = end > begin && text[end - 1] == '\r' ? end - 1 : end;
        breakParagraph(font, text, begin, visibleEnd, fontSize, wrapWidth, layout.lines_);
        // Tested after the paragraph is broken, so a text that ends in a line break gets a last,
        // empty line.
        if (newline == std::string_view::npos) break;
        begin = newline + 1;
    }
    return layout;
}

float TextLayout::width() const {
    float widest = 0.0f;
    for (const TextLine& line : lines_) widest = std::max(widest, line.width);
    return widest;
}

float TextLayout::height() const {
    if (lines_.empty()) return 0.0f;
    return ascent_ - descent_ + static_cast<float>(lines_.size() - 1) * lineAdvance_;
}

// Local y points up, so later lines have smaller y. A block 140 high in the middle of a rectangle
// 200 high with its top at 100 starts at 100 - 60 * 0.5 = 70, and an ascent of 30 puts the first
// baseline at 40. An index past the last line counts as a line of no width.
glm::vec2 TextLayout::baselineStart(size_t index, const Rect& rect, TextAlignment alignment) const {
    const float lineWidth = index < lines_.size() ? lines_[index].width : 0.0f;
    const float x = rect.min.x + (rect.width() - lineWidth) * horizontalFactor(alignment);
    const float blockTop = rect.max().y - (rect.height() - height()) * verticalFactor(alignment);
    return {x, blockTop - ascent_ - static_cast<float>(index) * lineAdvance_};
}

// Needs the font, text and size given to compute: the lines hold only byte ranges and widths, and
// the characters are measured again here. Earlier contents of out are dropped.
void TextLayout::placeGlyphs(const Font& font, std::string_view text, float fontSize, const Rect& rect,
                             TextAlignment alignment, std::vector<PlacedGlyph>& out) const {
    out.clear();
    for (size_t index = 0; index < lines_.size(); ++index) {
        const TextLine& line = lines_[index];
        glm::vec2 pen = baselineStart(index, rect, alignment);
        const std::vector<MeasuredChar> chars = measureChars(font, text, line.begin, line.end, fontSize);
        for (size_t i = 0; i < chars.size(); ++i) {
            if (i > 0) pen.x += font.kerning(chars[i - 1].codePoint, chars[i].codePoint, fontSize);
            // Blanks and control characters give no glyph, but the pen still moves by their
            // advance.
            if (!chars[i].blank && chars[i].codePoint >= 0x20) out.push_back({chars[i].codePoint, pen});
            pen.x += chars[i].advance;
        }
    }
}

}  // namespace bl
