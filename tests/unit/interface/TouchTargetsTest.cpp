// On a dense phone screen every in-game target is big enough for a thumb (48 dp, a dp being 1/160 inch),
// and on a screen of ordinary density the layers keep their size.
#include <algorithm>
#include <string>

#include "InterfaceFixture.h"
#include "game/inventory/InventoryController.h"
#include "game/ui/TouchScale.h"

namespace bl {
namespace {

// Measures how large the in-game controls come out on a simulated phone. A test sets the screen's
// size and density with phone(), which steps two frames so the layout can follow, and then reads a
// control's size in pixels through visibleSize(). addSlot() puts a probe slot into the bar, so a
// slot can be measured without taking an item. The last test needs no scene and asks TouchScale
// for its factor directly.
class TouchTargets : public InterfaceFixture {
protected:
    // The part of a rectangle that is on screen, in pixels.
    glm::vec2 visibleSize(const std::string& name) {
        Node* n = find(name);
        EXPECT_NE(n, nullptr) << name;
        if (!n) return {};
        const Rect r = n->getComponent<RectTransform>()->rect();
        const glm::vec2 screen(engine().platform().screenSize());
        glm::vec2 low(1e9f), high(-1e9f);
        // Four corners are projected, not two, because a turned node can have its extremes at any
        // of them.
        for (glm::vec2 corner : {r.min, r.max(), glm::vec2(r.min.x, r.max().y), glm::vec2(r.max().x, r.min.y)}) {
            const glm::vec2 p(
                Camera::main()->worldToScreenPoint(glm::vec3(n->localToWorld() * glm::vec4(corner, 0, 1))));
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
        // Clipping both ends to the screen makes a target that lies wholly outside measure zero,
        // so it fails the size check.
        low = glm::clamp(low, glm::vec2(0.0f), screen);
        high = glm::clamp(high, glm::vec2(0.0f), screen);
        return high - low;
    }
    void phone(glm::ivec2 size, float dpi) {
        runner.platform().setScreenSize(size);
        runner.platform().setScreenDpi(dpi);
        frame(2);
    }
    Node* addSlot() {
        Node* bar = find("InventoryComponent");
        Node* slot = engine().assets().instantiate("ItemButton", scene(), bar);
        EXPECT_NE(slot, nullptr);
        if (slot) {
            slot->setName("ProbeSlot");
            slot->getComponent<RectTransform>()->setAnchoredPosition(InventoryController::positionById(0));
        }
        frame();
        return slot;
    }
};

TEST_F(TouchTargets, EveryInGameTargetIsAtLeast48DpOnAPhoneOf400Dpi) {
    ASSERT_NE(engine().assets().instantiate("Interface/Inventory", scene(), canvas), nullptr);
    phone({2400, 1080}, 400.0f);
    controls->ShowMenuButton();
    controls->ShowHintButton();
    controls->ShowBackButton();
    controls->ShowArrowButtons(0.0f);
    wait(1.0);
    addSlot();
    // 48 dp at 400 dpi is 48 × 400 / 160 = 120 pixels; the check below allows half a pixel for
    // rounding.
    const float minPixels = 48.0f * 400.0f / 160.0f;
    for (const char* target :
         {"MenuButton", "HintButton", "BackButton", "ArrowLeftButton", "ArrowRightButton", "ProbeSlot"}) {
        const glm::vec2 size = visibleSize(target);
        EXPECT_GE(std::min(size.x, size.y), minPixels - 0.5f) << target << " is " << size.x << " × " << size.y;
    }
    EXPECT_LT(visibleSize("InventoryComponent").x, 2400.0f * 0.75f) << "the room still shows beside the bar";
}

TEST_F(TouchTargets, AScreenOfOrdinaryDensityKeepsTheLayout) {
    phone({1920, 1080}, 160.0f);
    EXPECT_EQ(controlsNode->localScale().x, 1.0f);
    phone({1920, 1080}, 0.0f);
    EXPECT_EQ(controlsNode->localScale().x, 1.0f) << "an unknown density counts as 160 dpi";
}

TEST_F(TouchTargets, TheScaleStopsWhereTheLayerWouldGrowTooShortForItsLayout) {
    TouchScale rule;
    rule.smallestTarget = 60.0f;
    rule.minHeight = 560.0f;
    // At 400 dpi 48 dp is 120 px, so a 60 px target asks for a factor of 2, but 1080 / 560 = 1.93
    // is the limit.
    EXPECT_NEAR(rule.scaleFor(400.0f, 1.0f, 1080.0f), 1080.0f / 560.0f, 1e-4f) << "capped";
    // 48 dp is 72 px here, and 72 / 60 = 1.2 stays below the limit. At 100 dpi the same sum gives
    // 0.5, which is raised to 1.
    EXPECT_NEAR(rule.scaleFor(240.0f, 1.0f, 1080.0f), 1.2f, 1e-4f);
    EXPECT_EQ(rule.scaleFor(100.0f, 1.0f, 1080.0f), 1.0f) << "never smaller than designed";
}

}  // namespace
}  // namespace bl
