// A frame drawn from exactly what the last one was drawn from is left out, and anything that changes the
// picture (a moved object, a recoloured backdrop) is drawn; the kept backdrop and room pictures never show a stale
// picture, and a room patched where it changed looks as drawn whole.
#ifdef BL_HAVE_SDL  // the windowed platform is built only where SDL2 and libepoxy are found

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Bloom.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/sdl/FrameTimeReport.h"
#include "platform/sdl/render/GlowMask.h"
#include "platform/sdl/render/RoomLayer.h"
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

int mostChannelDifference(const PixelImage& a, const PixelImage& b) {
    int most = 0;
    for (size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
        most = std::max(most, std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i])));
    return most;
}

// A menu's canvas over the room's interface, and the dimming sheet over the whole screen at its bottom.
Node* addMenuCanvas(HeadlessRunner& runner) {
    Node* menu = runner.scene().createNode("MenuCanvas");
    menu->addComponent<Canvas>()->sortOrder = 20;
    return menu;
}
Node* addSheet(Node& menu) {
    Node* sheet = menu.createChild("Sheet");
    sheet->addComponent<RectTransform>()->fillParent();
    sheet->addComponent<Image>()->color = glm::vec4(0.0f, 0.0f, 0.1f, 0.6f);
    return sheet;
}

TEST_F(FrameReuseTest, AMenuPanelLaidOverFromItsLayerLooksAsDrawnStraightAndNeverStale) {
    // A dimming sheet over the whole screen (kept with the room) and a card on it with three bands over it: enough
    // fill for the interface over the sheet to be kept as a layer.
    Node* menu = addMenuCanvas(runner());
    Node* sheet = addSheet(*menu);
    Node* card = sheet->createChild("Card");
    card->addComponent<RectTransform>()->setAnchors({0.1f, 0.1f}, {0.9f, 0.9f});
    auto* cardImage = card->addComponent<Image>();
    cardImage->color = glm::vec4(0.9f, 0.8f, 0.3f, 0.5f);
    for (int band = 0; band < 3; ++band) {
        Node* over = card->createChild("Band" + std::to_string(band));
        over->addComponent<RectTransform>()->fillParent();
        over->addComponent<Image>()->color = glm::vec4(0.2f * static_cast<float>(band), 0.3f, 0.6f, 0.15f);
    }
    node("Steam").setActive(false);
    runner().step();

    const PixelImage straight = frame();  // first sight: drawn straight
    EXPECT_FALSE(renderer().lastInterfaceFromLayer());
    const PixelImage intoLayer = frame();
    EXPECT_TRUE(renderer().lastInterfaceFromLayer());
    const PixelImage fromLayer = frame();
    EXPECT_TRUE(renderer().lastInterfaceFromLayer());
    // Four see-through quads stacked in the layer: their roundings add up to two steps at most.
    EXPECT_LE(mostChannelDifference(straight, intoLayer), 2);
    EXPECT_LE(mostChannelDifference(straight, fromLayer), 2);

    const glm::vec2 middle = glm::vec2(kScreen) * 0.5f;
    cardImage->color = glm::vec4(0.1f, 0.7f, 0.9f, 0.5f);
    runner().step();
    const glm::u8vec4 recoloured = frame().atScreen(middle);
    EXPECT_GT(recoloured.b, recoloured.r + 40) << "the new colour, not the kept layer";
    card->setActive(false);
    runner().step();
    const PixelImage without = frame();
    frame();
    EXPECT_LE(mostChannelDifference(without, frame()), 1);

    node("Steam").setActive(true);
    runner().engine().destroy(menu);
    runner().step();
}

class RoomPatchTest : public FrameReuseTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RoomPatchTest, ARoomPatchedWhereItChangedLooksAsDrawnWhole) {
    // The steam moves every frame and the box a little: each frame patches the kept room where they were and are.
    // With bloom, the glow is worked out again only around the patch; the lamp glows, and the box moves towards it.
    const bool bloom = GetParam();
    node("MainCamera").getComponent<Bloom>()->setEnabled(bloom);
    Node& box = node("i_R__RedBox");
    runner().step();
    frame();
    for (int step = 0; step < 6; ++step) {
        box.setPosition(box.position() + glm::vec3(0.6f, 0.05f, 0.0f));
        runner().step();
        const PixelImage patched = frame();
        EXPECT_EQ(renderer().lastRoomPlan(), RoomLayer::Plan::Kind::Patch) << "step " << step;
        renderer().forgetKeptPictures();
        const PixelImage whole = frame();
        EXPECT_EQ(renderer().lastRoomPlan(), RoomLayer::Plan::Kind::Whole);
        EXPECT_EQ(mostChannelDifference(patched, whole), 0) << "step " << step;
    }
    box.setPosition(box.position() - glm::vec3(3.6f, 0.3f, 0.0f));
    node("Steam").setActive(false);
    runner().step();
    frame();
    runner().step();
    frame();
    EXPECT_EQ(renderer().lastRoomPlan(), RoomLayer::Plan::Kind::Keep) << "nothing in the room moved";
    camera().node()->setPosition(camera().node()->position() + glm::vec3(0.5f, 0.0f, 0.0f));
    runner().step();
    frame();
    EXPECT_EQ(renderer().lastRoomPlan(), RoomLayer::Plan::Kind::Whole) << "the camera moved";
    camera().node()->setPosition(camera().node()->position() - glm::vec3(0.5f, 0.0f, 0.0f));
    node("Steam").setActive(true);
    node("MainCamera").getComponent<Bloom>()->setEnabled(false);
    runner().step();
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutBloom, RoomPatchTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Bloom" : "Plain"; });

TEST_F(FrameReuseTest, UnderAMenusSheetTheRoomIsPatchedWithTheSheetAndLooksAsDrawnWhole) {
    // The sheet over the whole screen and what lies under it are kept with the room; the card over it is not.
    Node* menu = addMenuCanvas(runner());
    Node* sheet = addSheet(*menu);
    Node* card = menu->createChild("Card");
    card->addComponent<RectTransform>()->setAnchors({0.6f, 0.2f}, {0.9f, 0.8f});
    card->addComponent<Image>()->color = glm::vec4(0.9f, 0.8f, 0.3f, 0.9f);
    node("Steam").setActive(false);  // its particles move every frame
    Node& box = node("i_R__RedBox");
    runner().step();
    frame();
    for (int step = 0; step < 4; ++step) {
        box.setPosition(box.position() + glm::vec3(0.3f, 0.0f, 0.0f));
        runner().step();
        const PixelImage patched = frame();
        EXPECT_EQ(renderer().lastRoomPlan(), RoomLayer::Plan::Kind::Patch) << "step " << step;
        // Drawn whole, then once more so that the card comes from its layer again, as it did in the patched frame.
        renderer().forgetKeptPictures();
        frame();
        EXPECT_EQ(mostChannelDifference(patched, frame()), 0) << "step " << step;
    }
    card->getComponent<Image>()->color = glm::vec4(0.1f, 0.7f, 0.9f, 0.9f);
    runner().step();
    frame();
    EXPECT_EQ(renderer().lastRoomPlan(), RoomLayer::Plan::Kind::Keep) << "the card lies over the kept room";
    sheet->getComponent<Image>()->color = glm::vec4(0.0f, 0.0f, 0.1f, 0.5f);
    runner().step();
    frame();
    EXPECT_EQ(renderer().lastRoomPlan(), RoomLayer::Plan::Kind::Whole) << "the sheet is kept with the room";
    box.setPosition(box.position() - glm::vec3(1.2f, 0.0f, 0.0f));
    node("Steam").setActive(true);
    runner().engine().destroy(menu);
    runner().step();
}

TEST(RoomLayerTest, PlansWhatToDrawFromWhatChangedSinceTheKeptPicture) {
    const glm::ivec2 screen(100, 100);
    using Kind = RoomLayer::Plan::Kind;
    const RoomLayer::Part lamp{1, {10, 10, 10, 10}}, box{2, {50, 50, 20, 20}}, moved{3, {60, 50, 20, 20}},
        wall{4, {0, 0, 100, 80}};
    struct Case {
        const char* what;
        uint64_t whole;
        std::vector<RoomLayer::Part> parts;
        Kind kind;
        PixelRect area;
    };
    // Each case plans after the one before it.
    const std::vector<Case> cases = {
        {"nothing kept yet", 7, {lamp, box}, Kind::Whole, {}},
        {"the same again", 7, {lamp, box}, Kind::Keep, {}},
        {"the box moved: where it was and where it is", 7, {lamp, moved}, Kind::Patch, {50, 50, 30, 20}},
        {"a part more", 7, {lamp, moved, box}, Kind::Patch, {50, 50, 20, 20}},
        {"a part fewer, and the next ones shift", 7, {moved, box}, Kind::Patch, {10, 10, 70, 60}},
        {"a new camera", 8, {moved, box}, Kind::Whole, {}},
        {"a change over most of the screen", 8, {wall, box}, Kind::Whole, {}},
    };
    RoomLayer layer;
    for (const Case& c : cases) {
        const RoomLayer::Plan plan = layer.plan(c.whole, c.parts, screen);
        EXPECT_EQ(plan.kind, c.kind) << c.what;
        if (c.kind == Kind::Patch) EXPECT_EQ(plan.area, c.area) << c.what;
    }
    layer.forget();
    EXPECT_EQ(layer.plan(8, {wall, box}, screen).kind, Kind::Whole) << "forgotten";
}

TEST(RoomLayerTest, APrimitivesAreaHoldsItsProjectionAndAPixelRound) {
    const glm::vec2 screen(200, 100);
    // The unit box seen straight through: half the view's width and height, in the middle.
    const glm::mat4 world(1.0f);
    EXPECT_EQ(RoomLayer::areaOf(glm::mat4(1.0f), world, screen), (PixelRect{49, 24, 102, 52}));
    const glm::mat4 aside = glm::translate(glm::mat4(1.0f), glm::vec3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(RoomLayer::areaOf(glm::mat4(1.0f), aside, screen), PixelRect{}) << "off the screen";
    glm::mat4 eyeInside(1.0f);
    eyeInside[3][3] = 0.0f;  // w = 0 at the centre: a point at the eye
    EXPECT_EQ(RoomLayer::areaOf(eyeInside, world, screen), (PixelRect{0, 0, 200, 100})) << "the whole screen";
    const glm::vec2 dot[] = {{10.5f, 20.0f}, {14.0f, 24.5f}};
    EXPECT_EQ(RoomLayer::areaAround(dot, screen), (PixelRect{9, 19, 6, 7}));
}

TEST(GlowMaskTest, MarksTheTilesWithinReachOfAGlowingTexelAndNothingElse) {
    struct Case {
        const char* what;
        glm::ivec2 texel;  // the one glowing texel, or -1 for none
        int reach;
        std::vector<PixelRect> spans;  // in pixels of a picture four times the size
    };
    const glm::ivec2 size(64, 32);  // four by two tiles
    const std::vector<Case> cases = {
        {"no glow at all", {-1, -1}, 1, {}},
        {"inside one tile", {20, 5}, 1, {{64, 0, 64, 64}}},
        {"at a tile edge: its neighbour reads it too", {15, 5}, 1, {{0, 0, 128, 64}}},
        {"a reach across the row above", {40, 15}, 14, {{64, 0, 192, 64}, {64, 64, 192, 64}}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> rgba(static_cast<size_t>(size.x) * size.y * 4, 0);
        for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // alpha alone is no glow
        if (c.texel.x >= 0) rgba[(static_cast<size_t>(c.texel.y) * size.x + c.texel.x) * 4 + 1] = 1;
        GlowMask mask;
        mask.read(rgba, size, c.reach);
        EXPECT_EQ(mask.empty(), c.texel.x < 0) << c.what;
        EXPECT_EQ(mask.spans(size * 4), c.spans) << c.what;
    }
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
