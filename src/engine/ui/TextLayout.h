// Breaks a text into lines the way labels show it: every line break starts a line, and with a wrap
// width, lines also break between words (a word wider than the line breaks between letters). Blanks
// at the start and end of the text are kept; blanks where a line wraps are dropped.
#pragma once

#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"
#include "engine/ui/TextAlignment.h"

namespace bl {

class Font;

// One visible character as drawn: its pen position on the baseline, in the rectangle's local units.
struct PlacedGlyph {
    char32_t codePoint;
    glm::vec2 pen;
};

// Bytes [begin, end) of the text (without the line break), and the line's advance width.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0.0f;
};

class TextLayout {
public:
    static constexpr float kNoWrap = std::numeric_limits<float>::infinity();

    static TextLayout compute(const Font& font, std::string_view text, float fontSize, float lineSpacing,
                              float wrapWidth = kNoWrap);

    const std::vector<TextLine>& lines() const { return lines_; }
    size_t lineCount() const { return lines_.size(); }
    // The widest line.
    float width() const;
    // From the top of the first line to the bottom of the last; 0 for an empty text.
    float height() const;
    float ascent() const { return ascent_; }
    // Baseline to baseline.
    float lineAdvance() const { return lineAdvance_; }
    // Where line `index`'s baseline starts, for text aligned in rect (local units, y up).
    glm::vec2 baselineStart(size_t index, const Rect& rect, TextAlignment alignment) const;
    // Every visible character of the text (the one this layout was computed for) where a renderer draws
    // it, advanced and kerned exactly as it was measured; blanks and control characters are left out.
    void placeGlyphs(const Font& font, std::string_view text, float fontSize, const Rect& rect, TextAlignment alignment,
                     std::vector<PlacedGlyph>& out) const;

private:
    std::vector<TextLine> lines_;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineAdvance_ = 0.0f;
};

}  // namespace bl
