// A text label: UTF-8 text (line breaks, leading and trailing blanks kept), font size in the units of its
// rectangle, colour with alpha, alignment, word wrap, line spacing and an optional smallest size it may shrink to so
// that it fits its rectangle. Measured from the real font, so
// preferred sizes are the same in every backend. Without a rectangle a label never wraps.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/TextAlignment.h"
#include "engine/ui/TextLayout.h"

namespace bl {

class FieldReader;
class Font;

class Text : public Cloneable<Text> {
public:
    std::string_view typeName() const override { return "Text"; }
    // "text", "fontSize", "color", "alignment" (e.g. "MiddleCenter"), "wrap", "lineSpacing", "minFontSize".
    void readFields(FieldReader& reader);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    bool wrap() const { return wrap_; }
    void setWrap(bool wrap);
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing);
    // Above zero: a text too big for its rectangle is drawn smaller, down to this size (wrapped lines first, when
    // wrap is on). Zero: always drawn at fontSize.
    float minFontSize() const { return minFontSize_; }
    void setMinFontSize(float size);
    // The size the text is laid out and drawn at now.
    float drawnFontSize() const;
    // Whether the lines as drawn lie inside the rectangle (always true without one).
    bool fitsItsRectangle() const;

    glm::vec4 color{0.2f, 0.2f, 0.2f, 1.0f};
    TextAlignment alignment = TextAlignment::UpperLeft;

    float alpha() const { return color.a; }
    void setAlpha(float alpha) { color.a = alpha; }

    // The width of the widest line, unwrapped, at fontSize.
    float preferredWidth() const;
    // The height at the rectangle's current width (wrapped when wrap is on).
    float preferredHeight() const;
    float preferredHeightAt(float width) const;
    // One line at the current width.
    bool fitsOnOneLine() const;
    // The lines as drawn now: at the rectangle's width when wrapping, else as broken by the text alone.
    const TextLayout& layout() const;
    // The visible characters where they are drawn in the rectangle (local units), for renderers.
    void placeGlyphs(std::vector<PlacedGlyph>& out) const;
    // The width lines wrap at now: the rectangle's width, or no limit.
    float wrapWidth() const;
    const Font& font() const;

private:
    const TextLayout& layoutAt(float wrapWidth) const;
    bool layoutFits(float size, float wrapWidth, glm::vec2 box) const;
    void invalidate();

    std::string text_;
    float fontSize_ = 36.0f;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;
    float minFontSize_ = 0.0f;

    // The last layout and the width it was made for, and the unwrapped width.
    mutable TextLayout cachedLayout_;
    mutable float cachedWrapWidth_ = 0.0f;
    mutable bool layoutValid_ = false;
    mutable float cachedPreferredWidth_ = -1.0f;
    // The shrunk size and the rectangle it was found for.
    mutable float cachedDrawnSize_ = -1.0f;
    mutable glm::vec2 cachedDrawnBox_{0.0f};
};

}  // namespace bl
