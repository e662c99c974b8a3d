// A frame drawn from exactly what the last one was drawn from is left out, and anything that changes the
// picture (a moved object, a recoloured backdrop) is drawn; the cached backdrop never shows a stale picture.
#ifdef BL_HAVE_SDL  // the windowed platform is built only where SDL2 and libepoxy are found

#include <gtest/gtest.h>

#include <sstream>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/sdl/FrameTimeReport.h"
#include "unit/sdl/RenderFixtureTest.h"

namespace bl {
namespace {

using FrameReuseTest = RenderFixtureTest;

TEST_F(FrameReuseTest, AnUnchangedSceneIsNotDrawnAgainAndAMovedObjectIs) {
    node("Steam").setActive(false);  // its particles move every frame
    runner().step();
    renderer().render(runner().engine());
    runner().step();
    EXPECT_FALSE(renderer().render(runner().engine(), true)) << "nothing moved";
    const PixelImage before = renderer().readPixels();

    Node& box = node("i_R__RedBox");
    const glm::vec2 was = pixelOf("i_R__RedBox");
    box.setPosition(box.position() + glm::vec3(0.0f, 50.0f, 0.0f));  // far out of the picture
    runner().step();
    EXPECT_TRUE(renderer().render(runner().engine(), true)) << "the box moved";
    EXPECT_NE(renderer().readPixels().atScreen(was), before.atScreen(was));
    EXPECT_FALSE(renderer().render(runner().engine(), true)) << "and then rested";
    box.setPosition(box.position() - glm::vec3(0.0f, 50.0f, 0.0f));
    runner().step();
    EXPECT_TRUE(renderer().render(runner().engine(), true));
    EXPECT_EQ(renderer().readPixels().atScreen(was), before.atScreen(was)) << "back where it was";
    node("Steam").setActive(true);
}

TEST_F(FrameReuseTest, ARecolouredBackdropShowsInTheNextFrame) {
    Node* backdrop = runner().scene().createNode("BackdropCanvas");
    auto* canvas = backdrop->addComponent<Canvas>();
    canvas->sortOrder = -10;
    canvas->planeDistance = 400.0f;
    Node* picture = backdrop->createChild("Picture");
    picture->addComponent<RectTransform>()->fillParent();
    auto* image = picture->addComponent<Image>();
    for (const char* wall : {"BackWall", "Floor", "Wainscot"}) node(wall).setActive(false);
    auto pixelsOf = [](const PixelImage& shot, glm::vec3 color) {
        int count = 0;
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x) count += closeTo(shot.at(x, y), color, 3);
        return count;
    };
    const glm::vec3 sky(0.1f, 0.6f, 0.3f), dusk(0.7f, 0.2f, 0.5f);
    image->color = glm::vec4(sky, 1.0f);
    runner().step();
    const int skyPixels = pixelsOf(frame(), sky);
    EXPECT_GT(skyPixels, 0);
    image->color = glm::vec4(dusk, 1.0f);
    runner().step();
    const PixelImage later = frame();
    EXPECT_EQ(pixelsOf(later, sky), 0) << "no stale backdrop";
    EXPECT_NEAR(pixelsOf(later, dusk), skyPixels, skyPixels / 100) << "the new colour where the old one was";

    for (const char* wall : {"BackWall", "Floor", "Wainscot"}) node(wall).setActive(true);
    runner().engine().destroy(backdrop);
    runner().step();
}

TEST(FrameTimeReportTest, PercentilesAreNearestRankAndTheTableJudgesTheWorstPhase) {
    EXPECT_EQ(FrameTimeReport::percentile({}, 50), 0.0);
    EXPECT_EQ(FrameTimeReport::percentile({4, 1, 3, 2}, 50), 2.0);
    EXPECT_EQ(FrameTimeReport::percentile({4, 1, 3, 2}, 99), 4.0);
    EXPECT_EQ(FrameTimeReport::percentile({7}, 1), 7.0);

    FrameTimeReport report(frameGoalMs(true), "high");
    for (int i = 0; i < 10; ++i) report.add("WorkshopRoom-FRONT", {.room = 0.010});
    report.add("panel HintsPanel", {.interface = 0.020});
    std::ostringstream table;
    report.write(table);
    EXPECT_NE(table.str().find("WorkshopRoom-FRONT"), std::string::npos);
    EXPECT_NE(table.str().find("high: worst phase P99 20.00 ms against the goal of 16.7 ms: missed"), std::string::npos)
        << table.str();
}

}  // namespace
}  // namespace bl

#endif
