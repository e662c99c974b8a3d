// Interface objects written in assets: every component by its type name and its fields by the names
// assets use, read through the real asset loader.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiFixture.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/MemoryAssetSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace bl {
namespace {

// Each test hands JSON text to load(), which files it in an in-memory asset source and has the
// store build the nodes from it in the fixture's scene. The store owns the source, while the
// fixture keeps a raw pointer so that files can still be added later. After layout() has worked
// out the rectangles, the tests read the finished components back and compare them with the JSON.
// The last test builds its own store for each broken asset and checks both the null result and the
// logged reason.
class AssetFields : public UiFixture {
protected:
    Node* load(const std::string& json, Node* parent) {
        files->add("Ui/Test.json", json);
        return store.instantiate("Ui/Test", scene(), parent);
    }
    MemoryAssetSource* files = new MemoryAssetSource;
    AssetStore store{std::unique_ptr<AssetSource>(files)};
};

TEST_F(AssetFields, AnInterfaceTreeIsBuiltFromItsAsset) {
    // Node references inside the asset are written as paths from its root, without the root's own
    // name: "Sound/Check" names the child of the very node that carries the Toggle, and the checks
    // below look it up from menu with the same path.
    Node* menu = load(R"({
      "name": "Menu",
      "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                     {"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false, "interactable": false}],
      "children": [
        {"name": "Shade", "components": [{"type": "RectTransform"},
                                         {"type": "Image", "color": "#00000099", "sprite": "Rounded",
                                          "raycastTarget": false}]},
        {"name": "Sound", "children": [{"name": "Check"}],
         "components": [{"type": "RectTransform"},
                        {"type": "Toggle", "isOn": true, "interactable": false, "graphic": "Sound/Check"}]},
        {"name": "Close", "components": [{"type": "RectTransform"}, {"type": "Button", "interactable": false}]},
        {"name": "Title", "components": [{"type": "RectTransform"},
                                         {"type": "Text", "text": " Меню\n", "fontSize": 48, "color": [1, 1, 1, 0.5],
                                          "alignment": "MiddleCenter", "wrap": false, "lineSpacing": 1.2}]},
        {"name": "Hints", "children": [{"name": "Page", "components": [{"type": "RectTransform"}]}],
         "components": [{"type": "RectTransform"},
                        {"type": "ScrollView", "content": "Hints/Page", "vertical": false, "horizontal": true}]},
        {"name": "List", "components": [{"type": "RectTransform"},
                                        {"type": "VerticalLayoutGroup", "spacing": 4, "paddingLeft": 1,
                                         "paddingRight": 2, "paddingTop": 3, "paddingBottom": 5,
                                         "childControlWidth": false, "childControlHeight": false},
                                        {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize",
                                         "verticalFit": "PreferredSize"}]}
      ]})",
                      canvasNode);
    // An ASSERT rather than an EXPECT, since everything below dereferences menu.
    ASSERT_NE(menu, nullptr);
    // Sizes that come from anchors are read only after a layout pass.
    layout();
    // Anchors from (0, 0) to (1, 1) with a zero sizeDelta add nothing to the parent's size, so the
    // menu is exactly as large as the canvas.
    EXPECT_EQ(menu->getComponent<RectTransform>()->size(), canvas->size());
    const auto* group = menu->getComponent<CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_FALSE(group->blocksRaycasts() || group->interactable());

    const auto* shade = menu->findChild("Shade")->getComponent<Image>();
    EXPECT_EQ(shade->sprite, "Rounded");
    EXPECT_FALSE(shade->raycastTarget);
    // The last two hex digits are the alpha: 0x99 is 153, and 153 / 255 = 0.6.
    EXPECT_NEAR(shade->alpha(), 0.6f, 1e-6f);

    const auto* sound = menu->findChild("Sound")->getComponent<Toggle>();
    EXPECT_TRUE(sound->isOn());
    EXPECT_FALSE(sound->interactable);
    // The path has become a reference to the node built from this asset, so the pointers
    // themselves are compared.
    EXPECT_EQ(sound->graphic.get(), menu->findPath("Sound/Check"));
    EXPECT_FALSE(menu->findChild("Close")->getComponent<Button>()->interactable);

    const auto* title = menu->findChild("Title")->getComponent<Text>();
    // The leading space, the Cyrillic letters and the trailing line break must all come through
    // the loader untouched; trimming would fail here.
    EXPECT_EQ(title->text(), " Меню\n");
    EXPECT_FLOAT_EQ(title->fontSize(), 48.0f);
    EXPECT_EQ(title->alignment, TextAlignment::MiddleCenter);
    EXPECT_FALSE(title->wrap());
    EXPECT_FLOAT_EQ(title->lineSpacing(), 1.2f);

    const auto* hints = menu->findChild("Hints")->getComponent<ScrollView>();
    EXPECT_EQ(hints->content(), menu->findPath("Hints/Page"));
    EXPECT_TRUE(hints->horizontal && !hints->vertical);

    const Node* list = menu->findChild("List");
    const auto* stack = list->getComponent<VerticalLayoutGroup>();
    // The four paddings are all different, so two sides swapped in the loader would show up.
    EXPECT_EQ(glm::vec4(stack->paddingLeft, stack->paddingRight, stack->paddingTop, stack->paddingBottom),
              glm::vec4(1, 2, 3, 5));
    EXPECT_FLOAT_EQ(stack->spacing, 4.0f);
    EXPECT_FALSE(stack->childControlWidth || stack->childControlHeight);
    EXPECT_EQ(list->getComponent<ContentSizeFitter>()->verticalFit, ContentSizeFitter::Fit::PreferredSize);
}

TEST_F(AssetFields, ARectangleIsPlacedByItsAnchoredPositionAndZ) {
    // The asset gives both a "position" and an anchored position. The rectangle wins: none of the
    // fives may be left in the local position checked at the end.
    Node* plate = load(R"({"name": "NamePlate", "position": [5, 5, 5],
      "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                      "sizeDelta": [200, 80], "anchoredPosition": [-40, 80], "z": -900}]})",
                       canvasNode);
    ASSERT_NE(plate, nullptr);
    layout();
    // The anchors and the pivot are all at the bottom-right corner, so the offset runs from the
    // canvas's corner to the plate's own corner and the plate's size plays no part in it.
    EXPECT_EQ(plate->getComponent<RectTransform>()->anchoredPosition(), glm::vec2(-40, 80));
    // The bottom-right corner of the canvas, moved in by the anchored position.
    EXPECT_EQ(plate->localPosition(), glm::vec3(960 - 40, -540 + 80, -900));
}

// The asset brings its own Canvas and is loaded without a parent, so it doesn't lie under the
// fixture's canvas. Its RectTransform asks for a size of 10 by 10 and an offset of 7, and both
// must give way to what the canvas works out.
TEST_F(AssetFields, ACanvasAssetIsPlacedInFrontOfTheCamera) {
    camera->node()->setPosition({3, 2, -10});  // the canvas follows it, whatever its rectangle says
    Node* hud = load(R"({"name": "Hud", "components": [
      {"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 1, "planeDistance": 5,
       "sortOrder": 3, "renderMode": "Camera"},
      {"type": "RectTransform", "sizeDelta": [10, 10], "anchoredPosition": [7, 7]}]})",
                     nullptr);
    ASSERT_NE(hud, nullptr);
    layout();
    const auto* own = hud->getComponent<Canvas>();
    EXPECT_EQ(own->sortOrder, 3);
    // With matchWidthOrHeight at 1 the height decides the scale: 720 screen pixels over 720
    // reference units is 1, so the 1280 pixel wide screen is 1280 units wide.
    EXPECT_EQ(own->size(), glm::vec2(1280, 720));
    EXPECT_EQ(hud->getComponent<RectTransform>()->size(), own->size());
    // The camera stands at z = -10 and the plane distance is 5, which gives -10 + 5 = -5.
    EXPECT_FLOAT_EQ(hud->position().z, -5.0f);
    // The camera was also moved sideways, so the canvas lands on the middle of the 1280 by 720
    // screen only if it follows x and y too.
    const glm::vec2 centre = pixelAt(*hud);
    EXPECT_NEAR(centre.x, 640, 1e-3);
    EXPECT_NEAR(centre.y, 360, 1e-3);
}

TEST_F(AssetFields, AnUnknownChoiceFailsTheAssetAndSaysWhy) {
    // The component's JSON and the rejected value that the log message has to quote.
    struct Case {
        const char* component;
        const char* value;
    };
    for (const Case& c : {Case{R"({"type": "Text", "alignment": "Centre"})", "Centre"},
                          Case{R"({"type": "ContentSizeFitter", "verticalFit": "Fit"})", "Fit"},
                          Case{R"({"type": "Canvas", "renderMode": "Overlay"})", "Overlay"}}) {
        // Made anew for each case and before the load, so the message found must come from this
        // asset and not from an earlier round.
        LogCapture log;
        // The path is the same in every round, so each one gets its own source and store, and
        // nothing kept from the previous asset can be handed out again.
        auto* source = new MemoryAssetSource;
        source->add("Ui/Bad.json", std::string(R"({"components": [)") + c.component + "]}");
        AssetStore fresh{std::unique_ptr<AssetSource>(source)};
        // One bad component is enough to make the whole instantiate call return null. The streamed
        // JSON tells which round failed.
        EXPECT_EQ(fresh.instantiate("Ui/Bad", scene()), nullptr) << c.component;
        EXPECT_TRUE(log.contains(std::string("unknown value \"") + c.value + "\"")) << c.component;
    }
}

}  // namespace
}  // namespace bl
