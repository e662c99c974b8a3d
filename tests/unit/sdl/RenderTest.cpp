// The renderer draws what the scene holds where picking says it is: shapes in their colours, text glyphs,
// the interface over the room with its 3D items in front, the layer mask and the image effects.
#ifdef BL_HAVE_SDL  // the windowed platform is built only where SDL2 and libepoxy are found

#include <filesystem>
#include <set>

#include "RenderFixtureTest.h"
#include "engine/input/Picker.h"
#include "engine/render/Bloom.h"
#include "engine/render/Glitch.h"
#include "engine/render/Shape.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/headless/TemporaryFolder.h"

namespace bl {
namespace {

// Most tests here take a picture with frame(), change the scene or the camera, and take another,
// then compare pixels at places that pixelOf projects from world positions. Expected colours are
// read from the nodes themselves, so the tests follow the fixture's colours. The runner and its
// scene are built anew for each test, while the renderer is shared by the suite. Tests that add
// canvases or move objects run a step before drawing. The helper below needs a node that has a
// Shape.
glm::vec3 colorOf(Node& node) { return glm::vec3(node.getComponent<Shape>()->color); }

// Pixels of the picture inside a label's rectangle that differ between two pictures.
int changedPixelsIn(const PixelImage& a, const PixelImage& b, glm::vec2 low, glm::vec2 high) {
    // The corners are cut to whole pixels and the upper ones are left out: x from 10.7 to 14.2
    // visits columns 10 to 13. A rectangle with no width or height gives 0.
    int changed = 0;
    for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y)
        for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
            // Samples at the pixel's centre, half a pixel in from its corner.
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            if (a.atScreen(p) != b.atScreen(p)) ++changed;
        }
    return changed;
}

// The size comes from the first picture, so both should be equally large.
int changedPixels(const PixelImage& a, const PixelImage& b) {
    return changedPixelsIn(a, b, {0, 0}, {static_cast<float>(a.width), static_cast<float>(a.height)});
}

using RenderTest = RenderFixtureTest;

TEST_F(RenderTest, TheFixtureIsSavedAsAPngThatShowsTheRoom) {
    TemporaryFolder folder("render");
    const std::string path = folder.file("Shots/fixture.png");
    ASSERT_TRUE(renderer().capture(runner().engine(), path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);

    // Read without another render, so this is the picture the capture has just drawn.
    const PixelImage picture = renderer().readPixels();
    ASSERT_EQ(picture.width, kScreen.x);
    ASSERT_EQ(picture.height, kScreen.y);
    const glm::vec3 background = glm::vec3(camera().backgroundColor);
    std::set<uint32_t> colors;
    int notBackground = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const glm::u8vec4 p = picture.at(x, y);
            // Packs the three channels into one number so that the set counts distinct colours;
            // alpha is left out. A pixel of 255, 128, 0 becomes 0xFF8000.
            colors.insert(p.r << 16 | p.g << 8 | p.b);
            if (!closeTo(p, background, 6)) ++notBackground;
        }
    // Multiplied before dividing, so the integer division loses nothing: more than 207360 of the
    // 230400 pixels must differ from the background.
    EXPECT_GT(notBackground, picture.width * picture.height * 9 / 10);
    EXPECT_GT(colors.size(), 50u);
}

// The flag chooses the comparison: a lit object may show its colour scaled by the light, an unlit
// one must show it almost exactly.
struct KnownObject {
    const char* name;
    bool lit;
};

TEST_F(RenderTest, TheProjectedCentreOfAnObjectShowsItsColourAndPickingHitsIt) {
    const PixelImage picture = frame();
    for (const KnownObject& object : {KnownObject{"i_R__RedBox", true}, KnownObject{"i_R__ExitSign", false}}) {
        SCOPED_TRACE(object.name);
        Node& target = node(object.name);
        const glm::vec2 centre = pixelOf(object.name);
        const glm::u8vec4 seen = picture.atScreen(centre);
        if (object.lit)
            EXPECT_TRUE(shadedFrom(seen, colorOf(target), 0.45f, 1.1f, 8))
                << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
        else
            EXPECT_TRUE(closeTo(seen, colorOf(target), 2)) << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
        // Picks at the very point whose pixel was checked, so projection, drawing and picking have
        // to agree on one place.
        EXPECT_EQ(Picker::pick(runner().scene(), centre).node(), &target);
    }
}

TEST_F(RenderTest, ABackdropCanvasIsDrawnBehindTheRoomAndTheInterfaceInFrontOfIt) {
    // A full-screen backdrop on a canvas with a negative sort order, as every room's is.
    Node* backdrop = runner().scene().createNode("BackdropCanvas");
    auto* canvas = backdrop->addComponent<Canvas>();
    canvas->sortOrder = -10;
    canvas->planeDistance = 400.0f;
    Node* picture = backdrop->createChild("Picture");
    picture->addComponent<RectTransform>()->fillParent();
    const glm::vec4 sky(0.1f, 0.6f, 0.3f, 1.0f);
    picture->addComponent<Image>()->color = sky;
    // The fixture's walls fill the screen; open it up so the backdrop has somewhere to show.
    for (const char* wall : {"BackWall", "Floor", "Wainscot"}) node(wall).setActive(false);
    runner().step();

    const PixelImage shot = frame();
    const glm::u8vec4 box = shot.atScreen(pixelOf("i_R__RedBox"));
    EXPECT_TRUE(shadedFrom(box, colorOf(node("i_R__RedBox")), 0.45f, 1.1f, 8))
        << "the room stays in front of its backdrop: " << int(box.r) << "," << int(box.g) << "," << int(box.b);
    int backdropPixels = 0;
    // Each match adds one, since a true result counts as 1.
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) backdropPixels += closeTo(shot.at(x, y), glm::vec3(sky), 3);
    EXPECT_GT(backdropPixels, 0) << "the backdrop shows where the room leaves the screen free";
    for (const char* wall : {"BackWall", "Floor", "Wainscot"}) node(wall).setActive(true);
    runner().engine().destroy(backdrop);
    runner().step();
}

TEST_F(RenderTest, AnObjectNearerThanTheInterfaceIsDrawnInFrontOfItAndTheRoomBehind) {
    // A dark full-screen shade on an interface canvas, and one object brought in front of it, as the
    // close-up view does with a room object.
    Node* shade = runner().scene().createNode("ShadeCanvas");
    auto* canvas = shade->addComponent<Canvas>();
    // The shade's plane is 12 units away and the box is brought to 6, which puts the box on the
    // near side of it.
    canvas->planeDistance = 12.0f;
    Node* picture = shade->createChild("Shade");
    picture->addComponent<RectTransform>()->fillParent();
    const glm::vec4 dark(0.02f, 0.02f, 0.05f, 1.0f);
    picture->addComponent<Image>()->color = dark;
    Node& box = node("i_R__RedBox");
    const glm::vec3 before = box.position();
    // Within this test the name hides the fixture's camera() method; pixelOf still reaches that
    // method.
    const glm::vec3 camera = node("MainCamera").position();
    // Turning the offset by the camera's rotation places the box 6 units straight ahead, whichever
    // way the camera faces.
    box.setPosition(camera + node("MainCamera").rotation() * glm::vec3(0, 0, 6));
    runner().step();

    const PixelImage shot = frame();
    const glm::u8vec4 seen = shot.atScreen(pixelOf("i_R__RedBox"));
    EXPECT_TRUE(shadedFrom(seen, colorOf(box), 0.45f, 1.1f, 8))
        << "the near object is not dimmed: " << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
    // The sign was not moved, so its pixel must now show the shade's colour instead of its own.
    EXPECT_TRUE(closeTo(shot.atScreen(pixelOf("i_R__ExitSign")), glm::vec3(dark), 3)) << "the room is behind the shade";
    box.setPosition(before);
    runner().engine().destroy(shade);
    runner().step();
}

TEST_F(RenderTest, ANearObjectShowsOverTheCanvasChildItNamesAndUnderTheChildrenAfterIt) {
    // The close-up's layering: the object over the shade, a dialog over the object.
    Node* root = runner().scene().createNode("LayeredCanvas");
    auto* canvas = root->addComponent<Canvas>();
    canvas->planeDistance = 12.0f;
    // Names the child above which near objects are drawn. The order wanted is CloseUp, then the
    // box, then Menu.
    canvas->nearObjectsAbove = "CloseUp";
    const glm::vec4 dark(0.02f, 0.02f, 0.05f, 1.0f), dialog(0.2f, 0.5f, 0.9f, 1.0f);
    Node* shade = root->createChild("CloseUp");
    shade->addComponent<RectTransform>()->fillParent();
    shade->addComponent<Image>()->color = dark;
    // Has to be created after CloseUp, because the order of the children decides what covers the
    // box.
    Node* panel = root->createChild("Menu");
    auto* panelRect = panel->addComponent<RectTransform>();
    panelRect->fillParent();
    panel->addComponent<Image>()->color = dialog;
    Node& box = node("i_R__RedBox");
    const glm::vec3 before = box.position();
    box.setPosition(node("MainCamera").position() + node("MainCamera").rotation() * glm::vec3(0, 0, 6));
    runner().step();

    const glm::vec2 boxPixel = pixelOf("i_R__RedBox");
    // With both children filling the screen, the dialog's colour at the box's pixel shows that the
    // box lies beneath it.
    PixelImage shot = frame();
    EXPECT_TRUE(closeTo(shot.atScreen(boxPixel), glm::vec3(dialog), 3)) << "the dialog covers the near object";
    // Taking the dialog away uncovers the box. Without this half, a box that was never drawn would
    // pass the check above.
    panel->setActive(false);
    runner().step();
    shot = frame();
    const glm::u8vec4 seen = shot.atScreen(boxPixel);
    EXPECT_TRUE(shadedFrom(seen, colorOf(box), 0.45f, 1.1f, 8))
        << "without the dialog the object shows over the shade: " << int(seen.r) << "," << int(seen.g) << ","
        << int(seen.b);
    EXPECT_TRUE(closeTo(shot.atScreen(pixelOf("i_R__ExitSign")), glm::vec3(dark), 3));
    box.setPosition(before);
    runner().engine().destroy(root);
    runner().step();
}

TEST_F(RenderTest, ACyrillicLabelIsDrawnAsGlyphsInsideItsRectangle) {
    Node& label = node("RoomName");
    auto* text = label.getComponent<Text>();
    ASSERT_EQ(text->text(), "Мастерская");
    const Rect rect = label.getComponent<RectTransform>()->rect();
    const glm::vec2 low = pixelOf(label.transformPoint(glm::vec3(rect.min, 0.0f)));
    const glm::vec2 high = pixelOf(label.transformPoint(glm::vec3(rect.max(), 0.0f)));

    const PixelImage withText = frame();
    // Emptying the text leaves the rest of the scene as it was, so the pixels that differ are
    // those the glyphs touched.
    text->setText("");
    const PixelImage without = frame();
    const int inside = changedPixelsIn(withText, without, low, high);
    EXPECT_GT(inside, 300);
    // The count over the whole picture includes the label's rectangle, so the two are equal only
    // if no pixel beyond it changed.
    EXPECT_EQ(changedPixels(withText, without), inside);  // nothing outside the label changed
    // Glyphs, not a block: within the label both the text colour and the panel behind it show.
    int textColored = 0;
    // Walks a single row of pixels at half the label's height.
    for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
        const glm::u8vec4 p = withText.atScreen({static_cast<float>(x) + 0.5f, (low.y + high.y) * 0.5f});
        if (closeTo(p, glm::vec3(text->color), 12)) ++textColored;
    }
    EXPECT_GT(textColored, 5);
    // A solid block would colour the whole row, so fewer than half of its pixels may match the
    // text colour.
    EXPECT_LT(textColored, static_cast<int>(high.x - low.x) / 2);
}

TEST_F(RenderTest, ALayerMaskOf309HidesTheLampOnLayerOneAndKeepsTheRest) {
    const glm::vec2 lamp = pixelOf("p_R__Lamp");
    const glm::vec2 box = pixelOf("i_R__RedBox");
    const glm::vec3 lampColor = colorOf(node("p_R__Lamp"));
    const PixelImage everything = frame();
    EXPECT_TRUE(closeTo(everything.atScreen(lamp), lampColor, 2));

    // 309 is 1 + 4 + 16 + 32 + 256, one bit for each layer drawn. Layer 1 would add 2, so the lamp
    // drops out.
    camera().cullingMask = 309;  // layers 0, 2, 4, 5 and 8
    const PixelImage masked = frame();
    // The wide tolerance asks for a clear change of colour, not a slight shift in shade.
    EXPECT_FALSE(closeTo(masked.atScreen(lamp), lampColor, 40));
    EXPECT_EQ(masked.atScreen(box), everything.atScreen(box));
    const glm::vec2 title = pixelOf("RoomName");  // the interface is on layer 5
    // Compares a patch of 80 by 16 pixels around the title, which must not change at all because
    // bit 5 is set in the mask.
    EXPECT_EQ(changedPixelsIn(masked, everything, title - glm::vec2(40, 8), title + glm::vec2(40, 8)), 0);
}

TEST_F(RenderTest, AnObjectUnderAnInterfaceRectangleIsDrawnInFrontOfIt) {
    Node& shaft = node("Shaft");
    const PixelImage picture = frame();
    const glm::u8vec4 seen = picture.atScreen(pixelOf(shaft.position()));
    // A rectangle drawn over the shaft would replace its colour, and the pixel would no longer be
    // that colour scaled by one factor.
    EXPECT_TRUE(shadedFrom(seen, colorOf(shaft), 0.45f, 1.1f, 10))
        << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
}

TEST_F(RenderTest, GroupAlphaFadesAWholeInterfaceTree) {
    Node& panel = node("TitlePanel");
    // Just inside the panel's bottom-left corner: the panel alone over the room.
    const glm::vec2 corner =
        pixelOf(panel.transformPoint(glm::vec3(panel.getComponent<RectTransform>()->rect().min, 0))) +
        glm::vec2(10.0f, 10.0f);
    // All three pictures are taken before the panel is switched off below, and only the group's
    // alpha differs between them.
    const PixelImage shown = frame();
    auto* group = panel.addComponent<CanvasGroup>();
    group->setAlpha(0.0f);
    const PixelImage hidden = frame();
    group->setAlpha(0.5f);
    const PixelImage half = frame();
    const glm::u8vec4 a = shown.atScreen(corner), b = hidden.atScreen(corner), c = half.atScreen(corner);
    // If the panel matched the room behind it, the half-way check at the end would prove nothing.
    EXPECT_NE(a, b);
    const glm::vec2 title = pixelOf("RoomName");
    panel.setActive(false);
    // At zero alpha the area around the title must look just as it does with the panel inactive,
    // so the text has to fade along with the panel.
    EXPECT_EQ(changedPixelsIn(hidden, frame(), title - glm::vec2(60, 10), title + glm::vec2(60, 10)), 0);
    // Half alpha should land midway: 200 shown and 100 hidden give 150, within 3.
    for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(c[channel], (a[channel] + b[channel]) / 2, 3);
}

TEST_F(RenderTest, BloomMakesBrightPartsGlowIntoTheirSurroundings) {
    // The point lies 0.9 units along the world's x axis from the lamp's centre, to catch light
    // spilling beside it.
    const glm::vec2 nextToLamp = pixelOf(node("p_R__Lamp").position() + glm::vec3(0.9f, 0.0f, 0.0f));
    const PixelImage plain = frame();
    node("MainCamera").getComponent<Bloom>()->setEnabled(true);
    const PixelImage glowing = frame();
    const glm::u8vec4 before = plain.atScreen(nextToLamp), after = glowing.atScreen(nextToLamp);
    // The channels are summed as ints, so the sum of up to 765 does not overflow. No step runs
    // between the two pictures, so the gain comes from bloom.
    EXPECT_GT(after.r + after.g + after.b, before.r + before.g + before.b + 20);
}

TEST_F(RenderTest, WithTheEffectsAfterTheFirstFrameTheGlowComesInTheNextFrameThoughNothingMoved) {
    node("Steam").setActive(false);  // its particles move every frame
    node("MainCamera").getComponent<Bloom>()->setEnabled(true);
    // The last step of this test: every picture after it shows the same moment, so differences
    // come from the renderers and not from movement.
    runner().step();
    const PixelImage glowing = frame();
    std::string problem;
    // A second renderer is needed because the shared one is made without this option. It starts
    // with no frame drawn.
    const auto early = OffscreenRenderer::create(kScreen, problem, {.effectsAfterFirstFrame = true});
    ASSERT_NE(early, nullptr) << problem;
    // The result tells whether a picture was drawn: true for the first frame, true again for the
    // glow, then false once nothing is left to add.
    EXPECT_TRUE(early->render(runner().engine(), true));
    const PixelImage first = early->readPixels();
    EXPECT_GT(changedPixels(glowing, first), 0) << "no glow yet";
    EXPECT_TRUE(early->render(runner().engine(), true)) << "drawn again for the glow";
    // The second picture must equal the shared renderer's, pixel for pixel, so the delay changes
    // when the glow comes and not how it looks.
    EXPECT_EQ(changedPixels(glowing, early->readPixels()), 0);
    EXPECT_FALSE(early->render(runner().engine(), true)) << "and then kept";
}

TEST_F(RenderTest, GlitchDisturbsThePictureOnlyWhileItHasStrength) {
    const PixelImage plain = frame();
    auto* glitch = node("MainCamera").getComponent<Glitch>();
    glitch->setEnabled(true);
    // More than 4608 pixels, a fiftieth of the screen, must change.
    EXPECT_GT(changedPixels(plain, frame()), kScreen.x * kScreen.y / 50);
    // The effect stays enabled with its three strengths at zero, and the picture must then be
    // identical to the plain one.
    glitch->intensity = glitch->flipIntensity = glitch->colorIntensity = 0.0f;
    EXPECT_EQ(changedPixels(plain, frame()), 0);
}

}  // namespace
}  // namespace bl

#endif  // BL_HAVE_SDL
