// Labels measure their text with DejaVu Sans: widths, wrapped heights and lines in Latin and Cyrillic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace bl {
namespace {

// Sizes are measured through one label and its rectangle, and mostly compared with each other
// instead of with stored numbers. A test sets text and width through labelWith, may then change
// font size, wrapping or rectangle, and reads the measurements back. Since labelWith hands out the
// same label on each call, a size needed later has to be kept in a float before the next call
// replaces the text. The tests under Font, and the alignment test, ask the font or TextLayout
// directly.
class TextMetrics : public ::testing::Test {
protected:
    TextMetrics() {
        rect = node.addComponent<RectTransform>();
        label = node.addComponent<Text>();
        label->setFontSize(40.0f);
    }
    // The rectangle is reset along with the text: without a width it becomes 2000 wide, enough to
    // keep the sentences here on one line. Font size, wrap and smallest size carry over from
    // earlier calls in the same test.
    Text& labelWith(const std::string& text, float width = 2000.0f) {
        label->setText(text);
        rect->setSizeDelta({width, 100.0f});
        return *label;
    }
    Node node{"Label"};
    RectTransform* rect = nullptr;
    Text* label = nullptr;
};

TEST_F(TextMetrics, TheFontIsTheRealOne) {
    ASSERT_TRUE(Font::defaultFont().hasOutlines());
    EXPECT_TRUE(Font::defaultFont().hasGlyph(U'Ж'));
    EXPECT_TRUE(Font::defaultFont().hasGlyph(U'«'));
}

TEST_F(TextMetrics, WordsInEveryScriptHaveWidthThatGrowsWithTheirLength) {
    for (const char* word : {"Screwdriver", "Отвёртка", "Tournevis à cliquet", "«Lift Tool»"}) {
        const float width = labelWith(word).preferredWidth();
        EXPECT_GT(width, 0.0f) << word;
        // Twice the word should be about twice as wide; 1.9 leaves room for kerning where the two
        // copies meet.
        EXPECT_GT(labelWith(std::string(word) + word).preferredWidth(), width * 1.9f) << word;
    }
}

TEST_F(TextMetrics, WidthFollowsFontSize) {
    const float small = labelWith("Отвёртка").preferredWidth();
    label->setFontSize(80.0f);
    EXPECT_NEAR(label->preferredWidth(), 2.0f * small, 0.01f * small);
}

TEST_F(TextMetrics, LeadingAndTrailingBlanksCount) {
    const float bare = labelWith("Key").preferredWidth();
    EXPECT_GT(labelWith("  Key").preferredWidth(), bare);
    EXPECT_GT(labelWith("Key  ").preferredWidth(), bare);
}

TEST_F(TextMetrics, ALineBreakAddsALine) {
    const float one = labelWith("Замок").preferredHeight();
    const float two = labelWith("Замок\nключ").preferredHeight();
    EXPECT_GT(two, one * 1.5f);
    // The label still holds the two-line text here. Its preferred width is that of the widest
    // line, so it must be read before the next labelWith joins the words with a blank.
    EXPECT_EQ(label->layout().lineCount(), 2u);
    EXPECT_FALSE(label->fitsOnOneLine());
    const float widestLine = label->preferredWidth();
    EXPECT_LT(widestLine, labelWith("Замок ключ").preferredWidth());
}

TEST_F(TextMetrics, WrappingAtANarrowWidthAddsLinesBetweenWords) {
    const std::string sentence = "Откройте ящик ключом из подвала";
    Text& text = labelWith(sentence);
    const float oneLine = text.preferredHeight();
    EXPECT_TRUE(text.fitsOnOneLine());

    rect->setSizeDelta({text.preferredWidth() * 0.5f, 100.0f});
    EXPECT_FALSE(text.fitsOnOneLine());
    EXPECT_GT(text.preferredHeight(), oneLine * 1.5f);
    for (const TextLine& line : text.layout().lines()) {
        EXPECT_LE(line.width, rect->width() + 0.01f);
        // begin and end are byte offsets into the UTF-8 text, end exclusive. Comparing single
        // bytes with a blank works for Cyrillic too, because no byte of a multi-byte character
        // equals 0x20.
        const std::string shown = sentence.substr(line.begin, line.end - line.begin);
        EXPECT_NE(shown.front(), ' ') << "a wrapped line starts with its word";
        EXPECT_NE(shown.back(), ' ') << "blanks at a wrap are dropped";
    }
}

TEST_F(TextMetrics, WithoutWrapALabelKeepsOneLineAtAnyWidth) {
    Text& text = labelWith("Open the box with the basement key", 50.0f);
    text.setWrap(false);
    EXPECT_TRUE(text.fitsOnOneLine());
    EXPECT_NEAR(text.preferredHeightAt(50.0f), labelWith("Open").preferredHeight(), 0.01f);
}

TEST_F(TextMetrics, AWordWiderThanTheLineBreaksBetweenLetters) {
    Text& text = labelWith("Отвёртка", 60.0f);
    EXPECT_GE(text.layout().lineCount(), 2u);
    // Even when no whole word fits, a line has to take in some text; an empty one would mean that
    // breaking made no progress.
    for (const TextLine& line : text.layout().lines()) EXPECT_GT(line.end, line.begin);
}

TEST_F(TextMetrics, AnEmptyLabelHasNoSize) {
    EXPECT_EQ(labelWith("").preferredWidth(), 0.0f);
    EXPECT_EQ(label->preferredHeight(), 0.0f);
}

TEST_F(TextMetrics, LinesAlignInsideTheRectangle) {
    const TextLayout layout = TextLayout::compute(Font::defaultFont(), "ab\nabcd", 40.0f, 1.0f);
    // Given as corner and size, so it spans -100 to 100 across and -50 to 50 upwards, with its
    // centre at zero. The top edge is therefore y = 50, and the first baseline lies one ascent
    // below it.
    const Rect box{{-100.0f, -50.0f}, {200.0f, 100.0f}};
    const glm::vec2 left = layout.baselineStart(0, box, TextAlignment::UpperLeft);
    EXPECT_FLOAT_EQ(left.x, -100.0f);
    EXPECT_FLOAT_EQ(left.y, 50.0f - layout.ascent());
    const glm::vec2 right = layout.baselineStart(1, box, TextAlignment::LowerRight);
    EXPECT_FLOAT_EQ(right.x, 100.0f - layout.lines()[1].width);
    // The block is centred on y = 0, which puts its top at half its height and the first baseline
    // an ascent lower.
    const glm::vec2 centre = layout.baselineStart(0, box, TextAlignment::MiddleCenter);
    EXPECT_NEAR(centre.y, layout.height() * 0.5f - layout.ascent(), 1e-3f);
}

TEST_F(TextMetrics, GlyphsArePlacedWhereTheyWereMeasured) {
    Text& text = labelWith("Отвёртка ключ\nAV", 2000.0f);
    text.alignment = TextAlignment::UpperRight;
    std::vector<PlacedGlyph> glyphs;
    text.placeGlyphs(glyphs);
    // 8 letters, 4 letters and 2 letters make 14, as the line break gives no glyph either. Indices
    // 0 to 11 are thus the first line, and 12 and 13 the second.
    ASSERT_EQ(glyphs.size(), 14u);  // the blank is not drawn
    const Font& font = text.font();
    const TextLayout& layout = text.layout();
    const float rightEdge = rect->rect().max().x;
    EXPECT_EQ(glyphs[11].codePoint, U'ч');
    // A pen position is where a glyph starts, so adding the last letter's advance gives the end of
    // the line, which right alignment puts on the edge.
    EXPECT_NEAR(glyphs[11].pen.x + font.advance(U'ч', 40), rightEdge, 0.01f);
    EXPECT_EQ(glyphs[12].codePoint, U'A');
    EXPECT_NEAR(glyphs[13].pen.x + font.advance(U'V', 40), rightEdge, 0.01f);
    EXPECT_NEAR(glyphs[0].pen.y - glyphs[12].pen.y, layout.lineAdvance(), 1e-3f);
}

TEST(Font, GlyphBitmapsCoverTheirLetters) {
    const GlyphBitmap bitmap = Font::defaultFont().rasterize(U'Ж', 32.0f);
    EXPECT_GT(bitmap.width, 10);
    EXPECT_GT(bitmap.top, 10);  // a capital stands above the baseline
    int inked = 0;
    for (uint8_t c : bitmap.coverage) inked += c > 128;
    EXPECT_GT(inked, 20);
    EXPECT_TRUE(Font::defaultFont().rasterize(U' ', 32.0f).coverage.empty());
}

TEST(Font, KerningPullsPairsTogetherInMeasuredLines) {
    const Font& font = Font::defaultFont();
    EXPECT_LT(font.kerning(U'A', U'V', 40.0f), 0.0f);
    const TextLayout pair = TextLayout::compute(font, "AV", 40.0f, 1.0f);
    EXPECT_LT(pair.width(), font.advance(U'A', 40.0f) + font.advance(U'V', 40.0f));
}

TEST(Font, AMissingFileIsLoggedAndGivesNone) {
    LogCapture log;
    EXPECT_EQ(Font::fromFile("/nonexistent/Font.ttf"), nullptr);
    EXPECT_EQ(log.count("Font file cannot be read: /nonexistent/Font.ttf"), 1);
}

TEST(Font, WithoutOutlinesEveryCharacterGetsTheFallbackAdvance) {
    const Font none;
    EXPECT_FLOAT_EQ(none.advance(U'Ж', 40.0f), 20.0f);
    // At 20 per character "ab cd" needs 100 and the limit is 70, so it breaks at the blank into
    // two lines of 40.
    const TextLayout layout = TextLayout::compute(none, "ab cd", 40.0f, 1.0f, 70.0f);
    EXPECT_EQ(layout.lineCount(), 2u);
    EXPECT_GT(layout.height(), 0.0f);
}

struct ShrinkCase {
    const char* what;
    bool wrap;
    float width, height;
    float expectedAtMost;  // the drawn size, at most
};

TEST_F(TextMetrics, ATextWithASmallestSizeShrinksUntilItFitsItsRectangle) {
    const std::string sentence = "Откройте ящик ключом из подвала";
    const float full = labelWith(sentence).preferredWidth();
    // Width scales with font size, so fitting 0.66 of the full width takes a size near 26.4, just
    // under the bound of 26.8. In the second case half the width forces a second line, and two
    // lines are too high for 60 until the size drops.
    for (const ShrinkCase& c : {ShrinkCase{"one line, two thirds wide", false, full * 0.66f, 100.0f, 40.0f * 0.67f},
                                ShrinkCase{"wrapped, one line high", true, full * 0.5f, 60.0f, 39.0f}}) {
        SCOPED_TRACE(c.what);
        labelWith(sentence).setWrap(c.wrap);
        // Must follow labelWith, which would set the rectangle back to 2000 by 100.
        rect->setSizeDelta({c.width, c.height});
        EXPECT_FALSE(label->fitsItsRectangle()) << "too big at its own size";
        label->setMinFontSize(12.0f);
        EXPECT_TRUE(label->fitsItsRectangle());
        EXPECT_LE(label->drawnFontSize(), c.expectedAtMost);
        EXPECT_GT(label->drawnFontSize(), 12.0f);
        EXPECT_NEAR(label->preferredWidth(), full, 0.01f) << "the preferred width stays the full size's";
        // Zero turns shrinking off again; otherwise the next case would already fit when it is
        // checked at its own size.
        label->setMinFontSize(0.0f);
    }
}

TEST_F(TextMetrics, AShrinkingTextKeepsItsSizeWhenItFitsAndStopsAtItsSmallest) {
    Text& text = labelWith("Key", 400.0f);
    text.setMinFontSize(20.0f);
    EXPECT_EQ(text.drawnFontSize(), 40.0f);
    // Nothing but the rectangle changes, so a drawn size remembered from the 400 wide one would
    // show up here as 40. At size 20 the letters are still wider than 4, hence the text does not
    // fit.
    rect->setSizeDelta({4.0f, 100.0f});
    EXPECT_EQ(text.drawnFontSize(), 20.0f) << "a new rectangle is measured again";
    EXPECT_FALSE(text.fitsItsRectangle());
}

}  // namespace
}  // namespace bl
