// Label fields and measurements, cached until the text, size, spacing or width change.
#include "engine/ui/Text.h"

#include "engine/assets/FieldReader.h"
#include "engine/scene/Node.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace bl {

void Text::readFields(FieldReader& reader) {
    reader.read("text", text_);
    reader.read("fontSize", fontSize_);
    reader.read("color", color);
    reader.read("wrap", wrap_);
    reader.read("lineSpacing", lineSpacing_);
    using A = TextAlignment;
    reader.readEnum("alignment", alignment,
                    {{"UpperLeft", A::UpperLeft},
                     {"UpperCenter", A::UpperCenter},
                     {"UpperRight", A::UpperRight},
                     {"MiddleLeft", A::MiddleLeft},
                     {"MiddleCenter", A::MiddleCenter},
                     {"MiddleRight", A::MiddleRight},
                     {"LowerLeft", A::LowerLeft},
                     {"LowerCenter", A::LowerCenter},
                     {"LowerRight", A::LowerRight}});
    invalidate();
}

void Text::invalidate() {
    layoutValid_ = false;
    cachedPreferredWidth_ = -1.0f;
}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    invalidate();
}

void Text::setFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    invalidate();
}

void Text::setWrap(bool wrap) {
    if (wrap == wrap_) return;
    wrap_ = wrap;
    invalidate();
}

void Text::setLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    invalidate();
}

const Font& Text::font() const { return Font::defaultFont(); }

float Text::wrapWidth() const {
    if (!wrap_ || !node()) return TextLayout::kNoWrap;
    const auto* rect = node()->getComponent<RectTransform>();
    return rect ? rect->width() : TextLayout::kNoWrap;
}

const TextLayout& Text::layoutAt(float width) const {
    if (!layoutValid_ || cachedWrapWidth_ != width) {
        cachedLayout_ = TextLayout::compute(font(), text_, fontSize_, lineSpacing_, width);
        cachedWrapWidth_ = width;
        layoutValid_ = true;
    }
    return cachedLayout_;
}

const TextLayout& Text::layout() const { return layoutAt(wrapWidth()); }

float Text::preferredWidth() const {
    if (cachedPreferredWidth_ < 0.0f) cachedPreferredWidth_ = layoutAt(TextLayout::kNoWrap).width();
    return cachedPreferredWidth_;
}

float Text::preferredHeight() const { return layout().height(); }

float Text::preferredHeightAt(float width) const { return layoutAt(wrap_ ? width : TextLayout::kNoWrap).height(); }

void Text::placeGlyphs(std::vector<PlacedGlyph>& out) const {
    const auto* rect = node() ? node()->getComponent<RectTransform>() : nullptr;
    const TextLayout& lines = layout();
    // Without a rectangle the block of lines is centred on the node.
    const glm::vec2 block(lines.width(), lines.height());
    const Rect box = rect ? rect->rect() : Rect{-block * 0.5f, block};
    lines.placeGlyphs(font(), text_, fontSize_, box, alignment, out);
}

bool Text::fitsOnOneLine() const { return layout().lineCount() <= 1; }

}  // namespace bl
