// Interface pictures by sprite name: names are matched whatever their case, and the icons are drawn in the picture's
// colour as a shape centred in its rectangle, not as a filled block.
#ifdef BL_HAVE_SDL  // the windowed platform is built only where SDL2 and libepoxy are found

#include <iterator>
#include <set>

#include "RenderFixtureTest.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/sdl/render/SpriteStyle.h"

namespace bl {
namespace {

// Lookups through SpriteStyle::forSprite are checked first on their own, by pattern, corner radius
// and what they log. The fixture test then puts each name on a real panel and counts pixels
// against a frame in which the panel is transparent. Both the pattern test and the drawing test
// walk this list, so a name added here is covered by both.
constexpr const char* kIcons[] = {"arrowLeft", "arrowRight", "arrowBack", "bulb", "gear", "globe", "person"};

TEST(SpriteStyleTest, NamesMatchWhateverTheirCase) {
    LogCapture log;
    EXPECT_EQ(SpriteStyle::forSprite("rounded").cornerRadius, SpriteStyle::forSprite("Rounded").cornerRadius);
    EXPECT_EQ(SpriteStyle::forSprite("pill").cornerRadius, SpriteStyle::forSprite("Pill").cornerRadius);
    EXPECT_EQ(SpriteStyle::forSprite("circle").pattern, QuadPattern::Ellipse);
    EXPECT_EQ(SpriteStyle::forSprite("GEAR").pattern, QuadPattern::Gear);
    EXPECT_TRUE(log.lines().empty());
}

TEST(SpriteStyleTest, EachIconIsABuiltInPatternOfItsOwn) {
    LogCapture log;
    std::set<QuadPattern> patterns;
    for (const char* icon : kIcons) {
        const QuadPattern pattern = SpriteStyle::forSprite(icon).pattern;
        // Compares places in the enum, so the icon patterns have to stay at or after ArrowLeft.
        EXPECT_GE(static_cast<int>(pattern), static_cast<int>(QuadPattern::ArrowLeft)) << icon;
        patterns.insert(pattern);
    }
    // The set drops duplicates, so two icons sharing a pattern would leave it smaller than the
    // list.
    EXPECT_EQ(patterns.size(), std::size(kIcons));
    EXPECT_TRUE(log.lines().empty());
}

TEST(SpriteStyleTest, AnUnknownNameIsDrawnRoundedAndNamedOnce) {
    LogCapture log;
    const SpriteStyle style = SpriteStyle::forSprite("noSuchPicture");
    // Looked up again only for the log: two lookups must still leave one mention of the name.
    SpriteStyle::forSprite("noSuchPicture");
    EXPECT_EQ(style.pattern, QuadPattern::Box);
    EXPECT_EQ(style.cornerRadius, SpriteStyle::forSprite("Rounded").cornerRadius);
    EXPECT_EQ(log.count("noSuchPicture"), 1);
}

using InterfaceIconTest = RenderFixtureTest;

TEST_F(InterfaceIconTest, AnIconShowsItsColourInsideTheSquareCentredInItsRectangleWithoutFillingIt) {
    // The title panel (760 x 150) without its text becomes the icon.
    node("RoomName").setActive(false);
    node("Hint").setActive(false);
    Node& panel = node("TitlePanel");
    auto* image = panel.getComponent<Image>();
    const glm::vec3 magenta(1.0f, 0.0f, 1.0f);
    const Rect rect = panel.getComponent<RectTransform>()->rect();
    const glm::vec2 low = pixelOf(panel.transformPoint(glm::vec3(rect.min, 0.0f)));
    const glm::vec2 high = pixelOf(panel.transformPoint(glm::vec3(rect.max(), 0.0f)));
    const float side = high.y - low.y;
    // The square's side is the panel's height, centred across its width. With x from 100 to 480
    // and a height of 75, it runs from 252.5 to 327.5.
    const float squareLeft = (low.x + high.x - side) * 0.5f, squareRight = squareLeft + side;

    image->color = glm::vec4(magenta, 0.0f);
    image->color.a = 0.0f;
    // The reference has the image present but at zero alpha, so later differences come from the
    // icon alone.
    const PixelImage without = frame();
    image->color.a = 1.0f;
    for (const char* icon : kIcons) {
        SCOPED_TRACE(icon);
        image->sprite = icon;
        const PixelImage picture = frame();
        int colored = 0, changedOutside = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // One pixel of slack on each side keeps the icon's edge pixels from counting as
                // outside.
                const bool inSquare =
                    p.x >= squareLeft - 1 && p.x <= squareRight + 1 && p.y >= low.y - 1 && p.y <= high.y + 1;
                if (!inSquare && picture.atScreen(p) != without.atScreen(p)) ++changedOutside;
                if (inSquare && closeTo(picture.atScreen(p), magenta, 8)) ++colored;
            }
        // For a side of 75 pixels the icon must colour between about 562 and 4500 of the 5625.
        EXPECT_GT(colored, static_cast<int>(side * side * 0.1f));
        EXPECT_LT(colored, static_cast<int>(side * side * 0.8f));
        EXPECT_EQ(changedOutside, 0);
    }
}

}  // namespace
}  // namespace bl

#endif
