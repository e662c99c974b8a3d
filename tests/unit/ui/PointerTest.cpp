// Pointer events become clicks, toggles and scrolling.
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Binding.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace bl {
namespace {

// A game behaviour that asset bindings call.
class Listener : public Cloneable<Listener, Behaviour> {
public:
    // Has to match the name used for registering the methods and in the bindings, since that text
    // is what links a binding to this class.
    std::string_view typeName() const override { return "UiTestListener"; }
    // What the bound methods were called with, in call order. A "?" stands for a value of another
    // type than the method expects.
    std::vector<std::string> heard;
};

class Pointer : public UiFixture {
protected:
    // Runs before each test, also for the scrolling tests derived from this fixture, so the same
    // two names are added to the shared registry again each time.
    Pointer() {
        MethodRegistry::instance().add("UiTestListener", "onTap", [](Component& c, const EventValue& v) {
            // Gives null when the event carries no string, which is then recorded as "?" instead
            // of being read.
            auto* s = std::get_if<std::string>(&v);
            // An unchecked cast: it relies on the method being called only on components whose
            // type name is the registered one.
            static_cast<Listener&>(c).heard.push_back(s ? *s : "?");
        });
        MethodRegistry::instance().add("UiTestListener", "onSwitch", [](Component& c, const EventValue& v) {
            auto* b = std::get_if<bool>(&v);
            static_cast<Listener&>(c).heard.push_back(b ? (*b ? "on" : "off") : "?");
        });
        listener = scene().createNode("Controller")->addComponent<Listener>();
    }
    // A button with a picture, 300 by 120 canvas units, placed directly under the canvas. It can
    // be hit only after a layout() call has put it in place.
    Button* button(const std::string& name, glm::vec2 position = {0, 0}) {
        Node* n = rect(name, canvasNode, {300, 120}, position)->node();
        n->addComponent<Image>();
        return n->addComponent<Button>();
    }
    Listener* listener = nullptr;
};

TEST_F(Pointer, AClickNeedsAPressAndAReleaseOverTheButton) {
    Button* ok = button("Ok", {-400, 0});
    Button* no = button("No", {400, 0});
    int clicks = 0;
    ok->clicked.add([&] { ++clicks; });
    layout();
    // At 2/3 pixel per unit the centres lie about 267 pixels left and right of the screen's
    // middle, while each button is 200 pixels wide, so neither point touches the other button.
    const glm::vec2 onOk = pixelAt(*ok->node()), onNo = pixelAt(*no->node());

    tap(onOk);
    EXPECT_EQ(clicks, 1);

    // Each attempt uses its own pointer number, so a press left over from one cannot complete the
    // next.
    ui().onPointerDown(1, hitAt(onOk), onOk);  // pressed, then released elsewhere
    ui().onPointerUp(1, hitAt(onNo), onNo);
    ui().onPointerDown(2, hitAt(onNo), onNo);  // pressed elsewhere, released over it
    ui().onPointerUp(2, hitAt(onOk), onOk);
    ui().onPointerUp(3, hitAt(onOk), onOk);  // a release without a press
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, AClickCallsTheAssetBindingsThenTheListeners) {
    Button* hint = button("Hint");
    // The last field is the value handed to the method, so onTap hears "hint".
    hint->onClick.bindings.push_back({listener->node(), "UiTestListener", "onTap", std::string("hint")});
    hint->clicked.add([&] { listener->heard.push_back("listener"); });
    layout();
    tap(pixelAt(*hint->node()));
    // One list collects both calls, which is how their order is checked: bindings first, run-time
    // listeners after them.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"hint", "listener"}));
}

TEST_F(Pointer, ALabelInsideAButtonClicksTheButton) {
    Button* ok = button("Ok");
    Node* label = rect("Label", ok->node(), {200, 80})->node();
    label->addComponent<Image>();  // a picture that blocks, drawn over the button
    int clicks = 0;
    ok->clicked.add([&] { ++clicks; });
    layout();
    // The hit is the label and not the button, so the click has to be passed up from the hit node
    // to the button above it.
    EXPECT_EQ(hitAt(pixelAt(*ok->node())), label);
    tap(pixelAt(*ok->node()));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, AButtonThatDoesNotReactStillSwallowsTheTap) {
    Node* behind = rect("Behind", canvasNode, {1920, 1080})->node();
    // Covers the whole canvas, so it would take any tap that the button in front lets through.
    behind->addComponent<Button>()->clicked.add([&] { ADD_FAILURE() << "the tap went through"; });
    behind->setAsFirstSibling();
    Button* ok = button("Ok");
    int clicks = 0;
    ok->clicked.add([&] { ++clicks; });
    layout();
    const glm::vec2 at = pixelAt(*ok->node());

    ok->interactable = false;
    tap(at);
    // Switched back on before the group is tried, so the second tap is stopped by the group alone.
    ok->interactable = true;
    auto* group = canvasNode->addComponent<CanvasGroup>();
    group->setInteractable(false);
    tap(at);
    EXPECT_EQ(clicks, 0);
    // Not interactable is not the same as not blocking: the button is still what the pointer hits.
    EXPECT_EQ(hitAt(at), ok->node());

    group->setInteractable(true);
    tap(at);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, ATapFlipsAToggleAndTellsItsHandlers) {
    Node* n = rect("Sound", canvasNode, {200, 100})->node();
    auto* sound = n->addComponent<Toggle>();
    Node* mark = rect("Checkmark", n, {50, 50})->node();
    // The toggle shows and hides this node along with its state.
    sound->graphic = mark;
    // The binding has no value of its own, and the method hears the toggle's new state, as the
    // "on" and "off" below show.
    sound->onValueChanged().bindings.bindings.push_back({listener->node(), "UiTestListener", "onSwitch", {}});
    std::vector<bool> values;
    sound->onValueChanged().listeners().add([&](bool on) { values.push_back(on); });
    layout();

    tap(pixelAt(*n));
    EXPECT_TRUE(sound->isOn());
    EXPECT_TRUE(mark->activeSelf());
    tap(pixelAt(*n));
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"on", "off"}));
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    sound->setIsOn(false);  // no change, no call
    EXPECT_EQ(values.size(), 2u);
}

TEST_F(Pointer, AnEmptyHandlerListSetsAToggleSilentlyAndTheOldListComesBack) {
    auto* music = rect("Music", canvasNode, {200, 100})->node()->addComponent<Toggle>();
    int calls = 0;
    music->onValueChanged().listeners().add([&](bool) { ++calls; });
    music->onValueChanged().bindings.bindings.push_back({listener->node(), "UiTestListener", "onSwitch", {}});

    // Hands back the old handlers, bindings and listeners together, and leaves the toggle with
    // none, so the state can be set without telling anyone.
    ToggleHandlers saved = music->replaceHandlers({});
    music->setIsOn(true);
    EXPECT_TRUE(music->isOn());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(listener->heard.empty());

    music->replaceHandlers(std::move(saved));
    music->setIsOn(false);
    EXPECT_EQ(calls, 1);
    // Just one entry: the silent switch to on was not delivered late when the handlers returned.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"off"}));
}

TEST_F(Pointer, AnInstantiatedToggleKeepsItsBindingsButNotTheRunTimeListeners) {
    Node* n = rect("Graphics", canvasNode, {200, 100})->node();
    auto* original = n->addComponent<Toggle>();
    original->onValueChanged().bindings.bindings.push_back({listener->node(), "UiTestListener", "onSwitch", {}});
    int calls = 0;
    original->onValueChanged().listeners().add([&](bool) { ++calls; });
    // The listener's node lies outside the copied subtree, so the copy's binding still reaches the
    // same listener, while the lambda stays with the original.
    auto* copy = scene().instantiate(*n, canvasNode)->getComponent<Toggle>();
    copy->setIsOn(true);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"on"}));
}

class Scrolling : public Pointer {
protected:
    // Builds a view 400 high over a page 1000 high, which leaves 600 units to scroll. The entry's
    // centre is 150 below the page's top and it is 120 high, so it covers 90 to 210; the view's
    // middle, at 200, is therefore on the button.
    Scrolling() {
        Node* view = rect("HintScroll", canvasNode, {600, 400})->node();
        view->addComponent<Image>();
        scroll = view->addComponent<ScrollView>();
        RectTransform* page = rect("Page", view, {600, 1000});
        // Anchor and pivot are both at the top centre, so an anchored y of 0 means the page's top
        // meets the view's top, and y grows as the page scrolls up.
        page->setAnchors({0.5f, 1}, {0.5f, 1});
        page->setPivot({0.5f, 1});
        content = page;
        scroll->setContent(page->node());
        entry = button("Entry");
        entry->node()->setParent(page->node(), false);
        entry->node()->getComponent<RectTransform>()->setAnchoredPosition({0, 350});  // near the page's top
        entry->clicked.add([&] { ++clicks; });
        layout();
    }
    // How far the page has scrolled, in canvas units: 0 at the top, 600 at the end.
    float contentTop() { return content->anchoredPosition().y; }
    // A whole gesture with one pointer, in screen pixels with y pointing up. The move goes by way
    // of the midpoint, so the distance has to add up over two steps.
    void drag(glm::vec2 from, glm::vec2 to) {
        ui().onPointerDown(7, hitAt(from), from);
        ui().onPointerMove(7, (from + to) * 0.5f);
        ui().onPointerMove(7, to);
        ui().onPointerUp(7, hitAt(to), to);
    }
    ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* entry = nullptr;
    int clicks = 0;
};

TEST_F(Scrolling, DraggingUpScrollsTheContentByTheSameDistance) {
    const glm::vec2 start = pixelAt(*scroll->node());
    drag(start, start + glm::vec2(0, 60));
    // Pixels become canvas units: 60 / (2/3) = 90.
    EXPECT_NEAR(contentTop(), 60.0f / canvas->scaleFactor(), 0.05f);
    EXPECT_EQ(clicks, 0) << "a drag is no click, even when it starts on a button";
}

TEST_F(Scrolling, ScrollingStopsAtTheEndsOfTheContent) {
    const glm::vec2 start = pixelAt(*scroll->node());
    drag(start, start - glm::vec2(0, 100));  // the top cannot come down into the view
    EXPECT_NEAR(contentTop(), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    drag(start, start + glm::vec2(0, 5000));  // nor the bottom go above it
    // The drag asks for 5000 / (2/3) = 7500 units and is held at 1000 - 400 = 600.
    EXPECT_NEAR(contentTop(), 600.0f, 1e-2f);
    // The normalized position runs the other way from the offset: 1 at the top, 0 at the bottom.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    scroll->scrollToTop();
    EXPECT_NEAR(contentTop(), 0.0f, 1e-3f);
}

TEST_F(Scrolling, ATapOnAnEntryInsideAScrollViewStillClicks) {
    tap(pixelAt(*entry->node()));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, ContentScrolledOutOfTheViewCannotBeTapped) {
    const glm::vec2 start = pixelAt(*scroll->node());
    // 300 pixels are 450 units, which takes the entry from 150 below the view's top to 300 above
    // it. That point is still on the screen, so only the view's bounds can keep the tap away.
    drag(start, start + glm::vec2(0, 300));
    const glm::vec2 onEntry = pixelAt(*entry->node());
    ASSERT_GT(onEntry.y, pixelAt(*scroll->node()).y + 200 * canvas->scaleFactor());  // above the view
    EXPECT_NE(hitAt(onEntry), entry->node());
    tap(onEntry);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Scrolling, DetachedContentIsForgotten) {
    // Detaching returns the node without destroying it, so contentTop() can still read its
    // rectangle after the drag.
    EXPECT_EQ(scroll->detachContent(), content->node());
    EXPECT_EQ(scroll->content(), nullptr);
    const glm::vec2 start = pixelAt(*scroll->node());
    drag(start, start + glm::vec2(0, 60));
    EXPECT_NEAR(contentTop(), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace bl
