// Every hint title fits its entry of the list in every language, and every fixed label of the drawings
// fits on its line.
#include "HintTestSupport.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hints/HintComponent.h"
#include "game/localisation/Words.h"

namespace bl::testing {
namespace {

using HintLabelsFitTest = HintFixture;

// Measures the game's texts against the boxes of the real panel and page assets. A title may wrap,
// so it is laid out at the label's width and its height is compared with the box. The labels
// inside the drawings must stay on one line, so there the width decides. A longer translation or a
// narrower box makes these tests fail with the key in the message.
TEST_F(HintLabelsFitTest, EveryTitleFitsItsEntryInEveryLanguage) {
    std::shared_ptr<const Node> panel = runner->engine().assets().load("Interface/HintsPanel");
    ASSERT_NE(panel, nullptr);
    Node* entry = runner->scene().instantiate(*panel->findChild("HintExample"));
    Text* label = entry->getComponent<HintComponent>()->HintNameText.get();
    const float width = label->node()->getComponent<RectTransform>()->width();
    const float height = label->node()->getComponent<RectTransform>()->height();
    for (const char* key : GameModel::HintKeys())
        for (const std::string& title : Words::HintShortWords.at(key)) {
            label->setText(title);
            EXPECT_LE(label->preferredHeightAt(width), height) << key << ": " << title;
        }
}

TEST_F(HintLabelsFitTest, TheDrawingsLabelsStayOnTheirLine) {
    for (const char* key : GameModel::HintKeys()) {
        Node* page = instantiate((std::string("Hints/") + key).c_str());
        ASSERT_NE(page, nullptr) << key;
        for (Text* label : page->getComponentsInChildren<Text>(true)) {
            if (label->node()->parent() == page || label->wrap()) continue;  // the page's own texts wrap
            const float width = label->node()->getComponent<RectTransform>()->width();
            // A label may be up to half a unit wider than its box before it counts as too long.
            EXPECT_LE(label->preferredWidth(), width + 0.5f) << key << ": " << label->node()->path();
        }
    }
}

}  // namespace
}  // namespace bl::testing
