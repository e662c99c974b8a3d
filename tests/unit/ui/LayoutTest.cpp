// Layout groups stack entries in creation order and fitters size panels to what they hold.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace bl {
namespace {

// The tests build small trees of rectangles and texts, run a layout pass and compare the resulting
// edges and sizes. Edges are compared in world units, so paddings and spacings given in canvas
// units are first multiplied by the canvas's world size per unit. The normal pass is layout(),
// which stands for a frame; forceImmediateLayout() lays out one subtree at once and also reaches
// hidden panels. A change to a text, size or active flag shows in the rectangles only after one of
// the two has run.
class Layouts : public UiFixture {
protected:
    // The 100 by 10 starting size is only a placeholder: a group or fitter that controls the label
    // replaces it, so a label still at that size was not laid out.
    Text* label(Node* parent, const std::string& name, const std::string& text) {
        Node* n = rect(name, parent, {100, 10})->node();
        auto* t = n->addComponent<Text>();
        t->setText(text);
        t->setFontSize(30);
        return t;
    }
    // Takes the upper edge from the rectangle's local space to world space, which makes edges of
    // nodes with different parents and pivots comparable.
    float top(const Node& n) {
        const auto* r = n.getComponent<RectTransform>();
        return n.transformPoint({0, r->rect().max().y, 0}).y;
    }
    float bottom(const Node& n) {
        const auto* r = n.getComponent<RectTransform>();
        return n.transformPoint({0, r->rect().min.y, 0}).y;
    }
};

TEST_F(Layouts, AVerticalGroupStacksItsEntriesFromTheTopInCreationOrder) {
    RectTransform* page = rect("Page", canvasNode, {500, 900});
    auto* group = page->node()->addComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    group->paddingTop = 20;
    group->paddingLeft = group->paddingRight = 15;
    Text* header = label(page->node(), "HintHeader", "Как открыть ящик");
    Text* first = label(page->node(), "TutorialHintText1", "Нажмите на предмет, чтобы взять его в инвентарь.");
    Text* hidden = label(page->node(), "Hidden", "not shown");
    // Sits between two shown entries, so any room or spacing kept for it would push the second
    // hint down.
    hidden->node()->setActive(false);
    Text* second = label(page->node(), "TutorialHintText2", "Second");
    layout();

    // Turns canvas units into world units: at 0.01 world units each, the top padding of 20 is a
    // gap of 0.2.
    const float perUnit = canvas->worldUnitsPerCanvasUnit();
    EXPECT_NEAR(top(*header->node()), top(*page->node()) - 20 * perUnit, 1e-4f);
    EXPECT_NEAR(top(*first->node()), bottom(*header->node()) - 10 * perUnit, 1e-4f);
    // Exactly one spacing below the first hint, although the hidden entry was created between
    // them.
    EXPECT_NEAR(top(*second->node()), bottom(*first->node()) - 10 * perUnit, 1e-4f);
    for (Text* t : {header, first, second}) {
        const auto* r = t->node()->getComponent<RectTransform>();
        // The page's width less both side paddings: 500 - 15 - 15 = 470.
        EXPECT_NEAR(r->width(), 470, 1e-3f);
        // The height follows from the width, because a text wrapped at 470 needs more lines than
        // one that has room to spare.
        EXPECT_NEAR(r->height(), t->preferredHeight(), 1e-3f);
    }
    EXPECT_GT(first->layout().lineCount(), 1u) << "the long entry wraps at the group's width";
}

TEST_F(Layouts, AFitterGrowsAPanelWithItsContent) {
    RectTransform* dialog = rect("QuestionDialog", canvasNode, {600, 10});
    auto* group = dialog->node()->addComponent<VerticalLayoutGroup>();
    group->paddingTop = group->paddingBottom = 25;
    group->spacing = 5;
    dialog->node()->addComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    Text* question = label(dialog->node(), "Question", "Reset the game?");
    RectTransform* buttons = rect("Buttons", dialog->node(), {600, 120});
    layout();
    const float shortHeight = dialog->height();
    // Top padding, text, one spacing, the button row's own height and bottom padding. The row
    // holds no text, so its 120 comes from its rectangle.
    EXPECT_NEAR(shortHeight, 25 + question->preferredHeight() + 5 + 120 + 25, 1e-3f);

    question->setText("Reset the game? Every room, item and hint you found will be lost for good.");
    // Brings the new text's height into the dialog right away, without waiting for the next
    // frame's pass.
    ui().forceImmediateLayout(*dialog->node());
    EXPECT_GT(dialog->height(), shortHeight);
    // The row has moved down with the growing dialog and still ends one bottom padding, 25 units,
    // above its edge.
    EXPECT_NEAR(bottom(*buttons->node()), bottom(*dialog->node()) + 25 * canvas->worldUnitsPerCanvasUnit(), 1e-4f);
}

// There is no group here: the fitter sits on the text's own node and takes both sizes from the
// text, so the rectangle becomes wide enough for a single line.
TEST_F(Layouts, AFittedLabelTakesItsTextsSize) {
    Text* plate = label(canvasNode, "NamePlate", "«Lift Tool»");
    auto* fitter = plate->node()->addComponent<ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    ui().forceImmediateLayout(*plate->node());
    const auto* r = plate->node()->getComponent<RectTransform>();
    EXPECT_NEAR(r->width(), plate->preferredWidth(), 1e-3f);
    EXPECT_NEAR(r->height(), plate->preferredHeight(), 1e-3f);
    EXPECT_TRUE(plate->fitsOnOneLine());
}

// The tree's shape is kept between frames: every change it depends on still shows in the next frame.
TEST_F(Layouts, EachFrameFollowsChangesMadeSinceTheLastOne) {
    RectTransform* page = rect("Page", canvasNode, {500, 900});
    page->node()->addComponent<VerticalLayoutGroup>()->spacing = 10;
    Text* first = label(page->node(), "First", "Short");
    Text* second = label(page->node(), "Second", "Below");
    // A second branch with no layout group, where sizes come from anchors alone. It changes in the
    // same frame as the page, so both kinds of update are checked together.
    RectTransform* backing = rect("Backing", canvasNode, {0, 0});
    RectTransform* shade = rect("Shade", backing->node(), {0, 0});
    shade->fillParent();
    layout();
    layout();  // a frame with nothing new
    const auto* secondRect = second->node()->getComponent<RectTransform>();
    const float perUnit = canvas->worldUnitsPerCanvasUnit();
    EXPECT_NEAR(secondRect->width(), 500, 1e-3f);

    page->setSizeDelta({300, 900});
    backing->setSizeDelta({200, 80});
    layout();
    EXPECT_NEAR(secondRect->width(), 300, 1e-3f) << "the group's new width";
    EXPECT_NEAR(shade->width(), 200, 1e-3f) << "a stretched child follows its parent's new size";
    EXPECT_NEAR(shade->height(), 80, 1e-3f);

    // Must be read before the text is replaced, as it is the height the wrapped text has to
    // exceed.
    const float oneLine = first->preferredHeight();
    first->setText("Several words, enough of them to wrap over more than one line at this width.");
    layout();
    EXPECT_GT(first->node()->getComponent<RectTransform>()->height(), oneLine) << "the new text's height";
    EXPECT_NEAR(top(*second->node()), bottom(*first->node()) - 10 * perUnit, 1e-4f) << "the entry below moved down";

    first->node()->setActive(false);
    layout();
    // The page has no top padding, so the first shown entry starts right at the page's top edge,
    // with no spacing before it.
    EXPECT_NEAR(top(*second->node()), top(*page->node()), 1e-4f) << "a hidden entry leaves its place";

    first->node()->setActive(true);
    Text* third = label(page->node(), "Third", "Added");
    layout();
    // The first entry is shown again, so the order is first, second, third, and the new one goes
    // below the second.
    EXPECT_NEAR(top(*third->node()), bottom(*second->node()) - 10 * perUnit, 1e-4f) << "a new entry is stacked";

    page->node()->getComponent<VerticalLayoutGroup>()->setEnabled(false);
    // Zero differs from the place the group gave this third entry, so a group still at work would
    // move it away again during the next pass.
    third->node()->getComponent<RectTransform>()->setAnchoredPosition({0, 0});
    layout();
    EXPECT_NEAR(third->node()->getComponent<RectTransform>()->anchoredPosition().y, 0, 1e-3f)
        << "a switched-off group no longer places its entries";
}

TEST_F(Layouts, ForcedLayoutWorksOnAHiddenPanel) {
    // The starting height of 10 is the mark: it stays while the panel is skipped and changes once
    // the fitter has run.
    RectTransform* panel = rect("Panel", canvasNode, {400, 10});
    panel->node()->addComponent<VerticalLayoutGroup>();
    panel->node()->addComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    label(panel->node(), "Line", "Text");
    panel->node()->setActive(false);
    layout();
    EXPECT_FLOAT_EQ(panel->height(), 10);  // hidden panels are left alone each frame…
    ui().forceImmediateLayout(*panel->node());
    EXPECT_GT(panel->height(), 10);  // …until asked
}

}  // namespace
}  // namespace bl
