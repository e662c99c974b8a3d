// The hint list shows the listed hints in catalogue order, a padlock on the locked ones and a bulb on the
// unlocked ones, and is rebuilt from the catalogue every time the panel is shown.
#include "HintTestSupport.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hints/HintComponent.h"
#include "game/hints/HintsLogic.h"
#include "game/localisation/Words.h"

namespace bl::testing {
namespace {

// Changes hint states in the game model and reads back the entries the list panel builds from
// them. The list is built when the panel becomes active, so most tests change the model and then
// call reopen(). A language change rebuilds or relabels the entries without that. Each entry
// carries its hint's data, two images for locked and unlocked, and a title label.
class HintListTest : public HintFixture {
protected:
    void SetUp() override {
        HintFixture::SetUp();
        panel = instantiate("Interface/HintsPanel");
        ASSERT_NE(panel, nullptr);
        list = panel->getComponent<HintsLogic>();
    }
    // What the player sees: the panel shown again.
    std::vector<std::string> reopen() {
        // Switched off first, so that the next call is a real activation; that is what rebuilds
        // the list.
        panel->setActive(false);
        panel->setActive(true);
        return entries();
    }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const Handle<Node>& entry : list->HintList)
            names.push_back(entry->getComponent<HintComponent>()->HintData.HintName);
        return names;
    }
    // at() throws when the list is shorter than a test expects, instead of reading past its end.
    const HintComponent& entry(size_t index) const { return *list->HintList.at(index)->getComponent<HintComponent>(); }

    Node* panel = nullptr;
    HintsLogic* list = nullptr;
};

TEST_F(HintListTest, ANewGameListsOnlyTheUnlockedTutorial) {
    EXPECT_EQ(entries(), std::vector<std::string>{"TutorialHint"});
    const HintComponent& tutorial = entry(0);
    // The flag reads opposite to its name: true means unlocked, as the bulb below confirms, and
    // the locked entry in the next test has false.
    EXPECT_TRUE(tutorial.HintData.lockedState);
    EXPECT_FALSE(tutorial.HintImage[0]->node()->activeSelf()) << "no padlock";
    EXPECT_TRUE(tutorial.HintImage[1]->node()->activeSelf()) << "the bulb";
    EXPECT_EQ(tutorial.HintNameText->text(), "More about the game");
    EXPECT_FLOAT_EQ(tutorial.HintNameText->alpha(), 1.0f);
    EXPECT_EQ(panel->findChild("HintMenuHeader")->getComponent<Text>()->text(), "Hints");
    EXPECT_EQ(panel->findDescendant("CloseBtnText")->getComponent<Text>()->text(), "Close");
}

TEST_F(HintListTest, ListedHintsFollowTheCatalogueOrderNotTheOrderOfReveal) {
    // Passing true puts the hint into the list, despite the method's name. Room 412 is revealed
    // first here, yet room 588 is expected ahead of it.
    model().SetHintHidenState("Room412PuzzleSolved", true);
    model().SetHintHidenState("Room588PuzzleSolved", true);
    EXPECT_EQ(reopen(), (std::vector<std::string>{"TutorialHint", "Room588PuzzleSolved", "Room412PuzzleSolved"}));
    const HintComponent& locked = entry(1);
    EXPECT_FALSE(locked.HintData.lockedState);
    EXPECT_TRUE(locked.HintImage[0]->node()->activeSelf());
    EXPECT_FALSE(locked.HintImage[1]->node()->activeSelf());
    EXPECT_NEAR(locked.HintNameText->alpha(), 2.0f / 3.0f, 1e-6);
    EXPECT_EQ(locked.HintNameText->text(), "How to solve the puzzle in the room 588?");
}

TEST_F(HintListTest, AFinishedStepLeavesTheListWhetherUnlockedOrNot) {
    model().SetHintHidenState("PorchLiftIsFixed", true);
    model().SetHintHidenState("CourtyardWirePuzzleIsSolved", true);
    // Only the lift's hint is unlocked, so the two finished steps cover an unlocked hint and a
    // locked one.
    model().UnlockHint("PorchLiftIsFixed");
    model().SetRoomTrigger("PorchLiftIsFixed", true);
    model().SetRoomTrigger("CourtyardWirePuzzleIsSolved", true);
    model().SetHintHidenState("CourtyardWirePuzzleIsSolved", true);  // revealed after its goal: stays out
    EXPECT_EQ(reopen(), std::vector<std::string>{"TutorialHint"});
}

TEST_F(HintListTest, ARebuildLeavesOneEntryPerListedHintHoweverOftenItRuns) {
    model().SetHintHidenState("GarageGameIsOver", true);
    for (int i = 0; i < 4; ++i) reopen();
    // Calls the handler directly, which adds a rebuild that does not come from showing the panel.
    list->LocalizeMenu(GameEventData::withId(0));
    runner->step();
    EXPECT_EQ(entries().size(), 2u);
    size_t copies = 0;
    Node* holder = list->HintsListHolder.get();
    // Removed entries can remain children of the holder until their destruction is carried out, so
    // pending ones are left out. The 2 are the tutorial and the garage hint.
    for (size_t i = 0; i < holder->childCount(); ++i) copies += holder->child(i)->isDestroyPending() ? 0 : 1;
    EXPECT_EQ(copies, 2u);
}

TEST_F(HintListTest, AHintUnlockedBeforeAResetComesBackUnlocked) {
    model().SetHintHidenState("PorchLiftIsFixed", true);
    model().UnlockHint("PorchLiftIsFixed");
    // The reset takes the hint off the list but keeps its unlocked flag, which shows again once
    // the hint is revealed.
    model().ResetGameProgress();
    EXPECT_EQ(reopen(), std::vector<std::string>{"TutorialHint"});
    model().SetHintHidenState("PorchLiftIsFixed", true);
    reopen();
    EXPECT_TRUE(entry(1).HintData.lockedState) << "no advertisement asked again";
}

TEST_F(HintListTest, TheUnlockEventUnlocksTheNamedHint) {
    runner->step();  // the panel starts and listens
    model().SetHintHidenState("PorchLiftIsFixed", true);
    // An event with an empty name must leave the hint locked; element 1 of a hint's state is its
    // unlocked flag.
    GameEvent::DispatchEvent(GameEvent::ON_UNLOCK_HINT, GameEventData::withName(""));
    EXPECT_FALSE((*model().HintList().find("PorchLiftIsFixed"))[1]);
    const GameEventData back =
        GameEvent::DispatchEvent(GameEvent::ON_UNLOCK_HINT, GameEventData::withName("PorchLiftIsFixed"));
    EXPECT_TRUE((*model().HintList().find("PorchLiftIsFixed"))[1]);
    EXPECT_EQ(back.name, "PorchLiftIsFixed") << "the listener returns the event unchanged";
}

TEST_F(HintListTest, TheListRelabelsItselfInTheNewLanguage) {
    model().SetCurrentLanguage(2);  // Deutsch
    // The entry is looked up again after the change, and without reopen(), so the new title must
    // come from the language change itself.
    EXPECT_EQ(entry(0).HintNameText->text(), Words::local("TutorialHint", Words::HintShortWords));
    // Guards the comparison above, which would also hold if the lookup still returned the English
    // title.
    EXPECT_NE(entry(0).HintNameText->text(), "More about the game");
}

}  // namespace
}  // namespace bl::testing
