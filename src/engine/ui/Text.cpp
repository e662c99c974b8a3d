// Label fields and measurements, cached until the text, size, spacing or rectangle change.
#include "engine/ui/Text.h"

#include <algorithm>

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
    reader.read("minFontSize", minFontSize_);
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
    // The fields above are written past the setters, so the caches are dropped here instead.
    invalidate();
}

namespace {

constexpr float kFitTolerance = 0.5f;  // units a line may stick out and still count as inside
constexpr int kShrinkSteps = 10;       // halvings of the range between the smallest and the full size

}  // namespace

// A negative width or size means not measured yet. Every setter that changes a measurement has to
// end here; colour and alignment need not, as no cache depends on them.
void Text::invalidate() {
    layoutValid_ = false;
    cachedPreferredWidth_ = -1.0f;
    cachedDrawnSize_ = -1.0f;
}

void Text::setMinFontSize(float size) {
    // An unchanged value keeps the caches, so setting the same one each frame costs no new
    // measurement.
    if (size == minFontSize_) return;
    minFontSize_ = size;
    invalidate();
}

// Tries a size without touching the cached layout. When lines wrap at the box's width, it is
// mostly the height that decides.
bool Text::layoutFits(float size, float width, glm::vec2 box) const {
    const TextLayout lines = TextLayout::compute(font(), text_, size, lineSpacing_, width);
    return lines.width() <= box.x + kFitTolerance && lines.height() <= box.y + kFitTolerance;
}

float Text::drawnFontSize() const {
    const auto* rect = node() ? node()->getComponent<RectTransform>() : nullptr;
    // Without a rectangle, or with a smallest size that leaves no room to shrink, there is nothing
    // to search for.
    if (minFontSize_ <= 0.0f || minFontSize_ >= fontSize_ || !rect) return fontSize_;
    const glm::vec2 box(rect->width(), rect->height());
    // Only the box is compared, because changes of text, size, wrap or spacing reset the cached
    // size through invalidate().
    if (cachedDrawnSize_ >= 0.0f && cachedDrawnBox_ == box) return cachedDrawnSize_;
    const float width = wrapWidth();
    float size = fontSize_;
    // The full size is tried first, so a label that fits keeps it exactly rather than a value just
    // below it.
    if (!layoutFits(fontSize_, width, box)) {
        // The largest size that fits, found by halving; the smallest size when none does.
        float low = minFontSize_, high = fontSize_;
        for (int step = 0; step < kShrinkSteps; ++step) {
            // Between 12 and 36 the first try is 24. If it fits the search goes on in 24 to 36,
            // else in 12 to 24; ten steps leave a gap of about 0.02.
            const float middle = 0.5f * (low + high);
            (layoutFits(middle, width, box) ? low : high) = middle;
        }
        // The high end is known not to fit, so the low end is taken; it has passed the test or is
        // the smallest size, which is never tried itself.
        size = low;
    }
    // layoutAt compares only the width, so a layout made at another size has to be marked stale
    // here.
    if (size != cachedDrawnSize_) layoutValid_ = false;
    cachedDrawnSize_ = size;
    cachedDrawnBox_ = box;
    return size;
}

bool Text::fitsItsRectangle() const {
    const auto* rect = node() ? node()->getComponent<RectTransform>() : nullptr;
    if (!rect) return true;
    // Measured at the drawn size: for a label that may shrink, false means it sticks out even
    // after shrinking.
    const TextLayout& lines = layout();
    return lines.width() <= rect->width() + kFitTolerance && lines.height() <= rect->height() + kFitTolerance;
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
    // Has to run before the test below, since finding a new size clears layoutValid_.
    const float size = drawnFontSize();
    // There is one slot, so asking for another width replaces the layout, and a reference returned
    // earlier then shows the new lines.
    if (!layoutValid_ || cachedWrapWidth_ != width) {
        cachedLayout_ = TextLayout::compute(font(), text_, size, lineSpacing_, width);
        cachedWrapWidth_ = width;
        layoutValid_ = true;
    }
    return cachedLayout_;
}

const TextLayout& Text::layout() const { return layoutAt(wrapWidth()); }

// Ignores shrinking and wrapping, and keeps its result apart from the cached layout so that asking
// for it does not evict the lines being drawn.
float Text::preferredWidth() const {
    if (cachedPreferredWidth_ < 0.0f)
        cachedPreferredWidth_ =
            TextLayout::compute(font(), text_, fontSize_, lineSpacing_, TextLayout::kNoWrap).width();
    return cachedPreferredWidth_;
}

float Text::preferredHeight() const { return layout().height(); }

// The size is still the one fitted to the current rectangle, not to the width asked about.
float Text::preferredHeightAt(float width) const { return layoutAt(wrap_ ? width : TextLayout::kNoWrap).height(); }

void Text::placeGlyphs(std::vector<PlacedGlyph>& out) const {
    const auto* rect = node() ? node()->getComponent<RectTransform>() : nullptr;
    const TextLayout& lines = layout();
    // Without a rectangle the block of lines is centred on the node.
    const glm::vec2 block(lines.width(), lines.height());
    // In a box exactly as large as the lines no space is left over, so the block stays centred
    // whatever the vertical alignment; horizontal alignment only shifts lines narrower than the
    // widest.
    const Rect box = rect ? rect->rect() : Rect{-block * 0.5f, block};
    lines.placeGlyphs(font(), text_, drawnFontSize(), box, alignment, out);
}

// True for an empty text as well, which has no lines.
bool Text::fitsOnOneLine() const { return layout().lineCount() <= 1; }

}  // namespace bl
