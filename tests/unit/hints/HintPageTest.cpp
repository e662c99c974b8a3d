// A hint page is built from "Hints/" + key: its header gets the hint's title, its other labels the texts
// named like them; closing the page panel removes the page.
#include "HintTestSupport.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/hints/SingleHintLogic.h"
#include "game/localisation/Words.h"

namespace bl::testing {
namespace {

// Asks the single hint panel for pages by key and inspects the node it places under hintStaff.
// SetHintData builds the page, fills its labels and makes it the scroll view's content, replacing
// a page already there; hiding the panel undoes this. shownPage() gives null when there is no
// page, while label() needs one with a child of the given name.
class HintPageTest : public HintFixture {
protected:
    void SetUp() override {
        HintFixture::SetUp();
        panel = instantiate("Interface/SingleHintPanel");
        ASSERT_NE(panel, nullptr);
        pages = panel->getComponent<SingleHintLogic>();
    }
    Node* shownPage() const { return pages->hintStaff->childCount() ? pages->hintStaff->child(0) : nullptr; }
    std::string label(const char* child) const { return shownPage()->findChild(child)->getComponent<Text>()->text(); }

    Node* panel = nullptr;
    SingleHintLogic* pages = nullptr;
};

TEST_F(HintPageTest, ThePageGetsItsTitleItsTextsAndItsItemNames) {
    pages->SetHintData("PorchLiftIsFixed");
    ASSERT_NE(shownPage(), nullptr);
    EXPECT_EQ(pages->Scroll->content(), shownPage());
    EXPECT_EQ(label("HintHeader"), "How to repair the lift?");
    EXPECT_EQ(label("PorchLiftIsFixedText1"), Words::local("PorchLiftIsFixedText1", Words::HintFullWords));
    // The comparison above would also pass if both sides were empty, so this makes sure that there
    // is a text.
    EXPECT_NE(label("PorchLiftIsFixedText1"), "");
    EXPECT_EQ(label("TakeLiftTool"), "Lift Tool");
}

TEST_F(HintPageTest, TextsComeInTheLanguageOfTheMomentThePageIsBuilt) {
    // Set before the page is built, because the labels take their texts during SetHintData.
    model().SetCurrentLanguage(1);  // Russian
    pages->SetHintData("TutorialHint");
    EXPECT_EQ(label("HintHeader"), Words::local("TutorialHint", Words::HintShortWords));
    EXPECT_EQ(label("TutorialHintText3"), Words::local("TutorialHintText3", Words::HintFullWords));
    EXPECT_NE(label("TutorialHintText3"), "Hints");
}

TEST_F(HintPageTest, AMissingPageIsReportedAndLeavesThePanelEmpty) {
    pages->SetHintData("NoSuchHint");
    EXPECT_TRUE(log.contains("Hint with name : NoSuchHint, not exist!"));
    EXPECT_EQ(shownPage(), nullptr);
}

TEST_F(HintPageTest, ClosingThePanelTakesThePageAway) {
    pages->SetHintData("GarageGameIsOver");
    ASSERT_NE(shownPage(), nullptr);
    // No step follows, so the page must be gone from hintStaff as soon as the panel is hidden, not
    // at the end of the frame.
    panel->setActive(false);
    EXPECT_EQ(shownPage(), nullptr);
    EXPECT_EQ(pages->Scroll->content(), nullptr);
    panel->setActive(true);
    pages->SetHintData("PorchLiftIsFixed");
    // An old page still waiting for removal would make this 2.
    EXPECT_EQ(pages->hintStaff->childCount(), 1u) << "a page built in the same frame is the only one";
}

TEST_F(HintPageTest, APageAskedForWhileAnotherIsShownReplacesIt) {
    pages->SetHintData("GarageGameIsOver");
    // Called with no step in between, so the first page has to leave within the call itself.
    pages->SetHintData("PorchLiftIsFixed");
    ASSERT_EQ(pages->hintStaff->childCount(), 1u);
    EXPECT_EQ(shownPage()->name(), "PorchLiftIsFixed");
    EXPECT_EQ(pages->Scroll->content(), shownPage());
}

}  // namespace
}  // namespace bl::testing
