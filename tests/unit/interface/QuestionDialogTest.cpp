// The question dialog: which buttons a content shows, what an incomplete content does, how the message
// label is sized, and the order of closing and acting on a tap.
#include <string>

#include "InterfaceFixture.h"
#include "engine/ui/Button.h"
#include "game/ui/QuestionLogic.h"

namespace bl {
namespace {

class QuestionDialog : public InterfaceFixture {
protected:
    // The lookup works here because the base constructor has already instantiated the menu that
    // holds the panel.
    QuestionDialog() { dialog = find("QuestionPanel")->getComponent<QuestionLogic>(); }

    // Shown over the settings panel, as the reset asks.
    void ask(QuestionContent content) {
        menu->ShowMainMenu();
        // Lets the opening fade finish. During the fade ShowQuestion would be held back, and the
        // tests read top() and the labels right after ask() returns.
        wait(0.5);
        menu->ShowQuestion(std::move(content));
    }
    const std::string& label(const char* name) { return find(name)->getComponent<Text>()->text(); }
    // Clicks the component directly, so the handlers have run when this returns and the tests can
    // check the result without a wait.
    void tap(const char* button) { find(button)->getComponent<Button>()->click(); }
    RectTransform* messageRect() { return find("MessageText")->getComponent<RectTransform>(); }

    QuestionLogic* dialog = nullptr;
};

TEST_F(QuestionDialog, AQuestionWithTwoLabelsShowsYesAndNo) {
    ask({"Quit the game?", "Yes", "No", {}, {}});
    EXPECT_EQ(top(), "QuestionPanel");
    EXPECT_TRUE(shown("ButtonYes"));
    EXPECT_TRUE(shown("ButtonNo"));
    EXPECT_FALSE(shown("ButtonOk"));
    EXPECT_EQ(label("MessageText"), "Quit the game?");
    EXPECT_EQ(label("ButtonYesText"), "Yes");
    EXPECT_EQ(label("ButtonNoText"), "No");
}

// An empty No label selects the one-button form. Its button takes the label and the action of Yes:
// the message shows "Ok", and one tap raises the counter from 0 to 1.
TEST_F(QuestionDialog, WithoutANoLabelOnlyTheSingleButtonShowsAndItRunsTheYesAction) {
    int yes = 0;
    ask({"The «Lift Tool» is yours.", "Ok", "", [&] { ++yes; }, {}});
    EXPECT_FALSE(shown("ButtonYes"));
    EXPECT_FALSE(shown("ButtonNo"));
    EXPECT_TRUE(shown("ButtonOk"));
    EXPECT_EQ(label("ButtonOkText"), "Ok");
    tap("ButtonOk");
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(top(), "MineMenuPanel");
}

TEST_F(QuestionDialog, AContentWithoutMessageOrYesLabelOnlyRaisesTheCloseEvent) {
    struct Case {
        const char* what;
        QuestionContent content;
    };
    const Case cases[] = {
        {"no message", {"", "Yes", "No", {}, {}}},
        {"no yes label", {"Anything?", "", "No", {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts a complete question in place first, so that the unchanged message and labels below
        // show that the incomplete content was not taken over in part.
        dialog->CreateMessage({"Quit the game?", "Yes", "No", {}, {}});
        int closes = 0;
        // Added after the valid question, so only the incomplete one is counted. It refers to this
        // pass's counter and has to be removed before the pass ends.
        dialog->onQuestionClose.listeners.add([&] { ++closes; });
        dialog->CreateMessage(c.content);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(dialog->currentQuestion.Message, "Quit the game?");
        EXPECT_EQ(label("MessageText"), "Quit the game?");
        EXPECT_EQ(label("ButtonNoText"), "No");
        dialog->onQuestionClose.listeners.removeAllListeners();
    }
}

TEST_F(QuestionDialog, TheMessageIs345WideAndAsTallAsItsTextPlus20) {
    // Calls the dialog directly without opening the menu layer. The sizes are read straight
    // afterwards, so CreateMessage must have laid out the label by the time it returns.
    dialog->CreateMessage({"Quit the game?", "Yes", "No", {}, {}});
    const float shortHeight = messageRect()->height();
    EXPECT_FLOAT_EQ(messageRect()->width(), 345.0f);
    // The text is measured at the label's width of 345, since wrapping decides its height: a text
    // 40 units tall there needs a label of 60.
    EXPECT_FLOAT_EQ(shortHeight, find("MessageText")->getComponent<Text>()->preferredHeightAt(345.0f) + 20.0f);

    std::string longMessage;
    // Eight repeats of 31 characters give 248, against 14 in the short question, so the text has
    // to wrap over many lines at the same width.
    for (int i = 0; i < 8; ++i) longMessage += "Game progress will be deleted. ";
    dialog->CreateMessage({longMessage, "Yes", "No", {}, {}});
    EXPECT_FLOAT_EQ(messageRect()->width(), 345.0f);
    EXPECT_GT(messageRect()->height(), shortHeight * 3);
    const float cardHeight = find("QuestionCard")->getComponent<RectTransform>()->height();
    EXPECT_GT(cardHeight, messageRect()->height()) << "the card grows around the message at once";
}

// The action records the top panel while it runs. Seeing the settings panel there means the
// question had already left the stack.
TEST_F(QuestionDialog, ATapClosesTheDialogBeforeTheActionRuns) {
    std::string topDuringAction;
    ask({"Reset?", "Yes", "No", [&] { topDuringAction = top(); }, {}});
    tap("ButtonYes");
    EXPECT_EQ(topDuringAction, "MineMenuPanel");
}

TEST_F(QuestionDialog, NoWithoutAnActionOnlyClosesTheDialog) {
    int yes = 0;
    ask({"Reset?", "Yes", "No", [&] { ++yes; }, {}});
    tap("ButtonNo");
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(top(), "MineMenuPanel");
    EXPECT_TRUE(shown("MineMenuPanel"));
}

// This depends on the close coming first. Pushing the panel already on top changes nothing, so an
// action run before the close would have its second question closed along with the first. The
// stack ends with two entries, the settings and the new question.
TEST_F(QuestionDialog, AnActionMayAskTheNextQuestion) {
    ask({"First?", "Yes", "No", [&] { menu->ShowQuestion({"Second?", "Ok", "", {}, {}}); }, {}});
    tap("ButtonYes");
    EXPECT_EQ(top(), "QuestionPanel");
    EXPECT_EQ(label("MessageText"), "Second?");
    EXPECT_TRUE(shown("ButtonOk"));
    EXPECT_EQ(menu->activeMenuStack.size(), 2u);
}

}  // namespace
}  // namespace bl
