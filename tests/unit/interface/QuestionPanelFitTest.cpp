// The question dialog fits what it says: for every question and notice the game asks, in every language, the
// card holds its message and answers, every text fits its box, and the panel's background hugs the card
// instead of standing as a wide empty plate around it.
#include <sstream>

#include "InterfaceFixture.h"
#include "game/localisation/Words.h"
#include "game/ui/QuestionLogic.h"

namespace bl {
namespace {

class QuestionPanelFit : public InterfaceFixture {
protected:
    // A missing node is reported here and then gives an empty box, so the test goes on to its
    // other checks instead of crashing.
    WorldBox boxOf(const char* name) {
        const Node* n = find(name);
        EXPECT_NE(n, nullptr) << name;
        return n ? worldBoxOf(*n) : WorldBox();
    }
    // Hidden labels are skipped, because a question with two answers leaves the Ok button unused
    // and a notice leaves Yes and No unused.
    std::string textProblems(const char* name) {
        const Node* n = find(name);
        if (!n->activeInHierarchy()) return "";
        const Text& text = *n->getComponent<Text>();
        return text.fitsItsRectangle() ? "" : std::string(name) + " runs off its box; ";
    }
};

TEST_F(QuestionPanelFit, EveryQuestionFitsItsCardAndTheBackgroundHugsTheCardInEveryLanguage) {
    // `twoAnswers` chooses between a question with Yes and No and a notice with a single Ok
    // button, which is asked for by passing an empty No label.
    struct Asked {
        const char* what;
        const WordArray* message;
        bool twoAnswers;
    };
    const Asked asked[] = {
        {"quit", &Words::closeGameWords, true},
        {"reset", &Words::restartGameQuestion, true},
        {"hint", &Words::ShowAdUnlockHintQuestionWords, true},
        {"free point", &Words::ShowAdFreePointQuestionWords, true},
        {"no ad", &Words::rewardAdFailed, false},
        {"lift tool", &Words::freeToolReceiveWord, false},
    };
    // Boxes are measured in world units while the margin is in canvas units. Dividing by this
    // factor converts: at 0.01 world units per canvas unit, a gap of 0.8 would be 80 units.
    const float world = canvas->getComponent<Canvas>()->worldUnitsPerCanvasUnit();
    for (int language = 0; language < 7; ++language) {
        // Has to come before the question is put together, because the words are picked for the
        // current language at that point.
        GameModel::Instance().SetCurrentLanguage(language);
        for (const Asked& a : asked) {
            SCOPED_TRACE(std::string(a.what) + ", language " + std::to_string(language));
            menu->ShowQuestion({Words::local(*a.message),
                                Words::local(a.twoAnswers ? Words::yesWords : Words::okWords),
                                a.twoAnswers ? Words::local(Words::noWords) : "",
                                {},
                                {}});
            // Each question opens the layer from closed, so the panel only appears after the
            // background has opened; boxes are measured once that is over.
            wait(0.5);
            ASSERT_EQ(top(), "QuestionPanel");
            const WorldBox card = boxOf("QuestionCard");
            const WorldBox back = boxOf("MenuBack");
            // Gathers every problem of one case into a single message, so a failure shows all that
            // is wrong with that question in that language.
            std::ostringstream wrong;
            wrong << textProblems("MessageText") << textProblems("ButtonYesText") << textProblems("ButtonNoText")
                  << textProblems("ButtonOkText");
            for (const char* part : {"MessageText", "AnswerRow"})
                if (!card.holds(boxOf(part))) wrong << part << " sticks out of the card; ";
            // The buttons are checked against the answer row, and the row against the card above,
            // so together they show that each visible button lies within the card, up to the
            // slack.
            for (const char* button : {"ButtonYes", "ButtonNo", "ButtonOk"})
                if (shown(button) && !boxOf("AnswerRow").holds(boxOf(button))) wrong << button << " sticks out; ";
            if (!back.holds(card)) wrong << "the card sticks out of the background; ";
            const glm::vec2 spare = (back.size() - card.size()) / world;
            // `spare` is the total over both sides, hence twice the margin, plus one unit of
            // tolerance: a margin of 40 would allow up to 81.
            if (spare.x > 2.0f * MainMenuController::QuestionMargin + 1.0f ||
                spare.y > 2.0f * MainMenuController::QuestionMargin + 1.0f)
                wrong << "the background stands " << spare.x << " × " << spare.y << " units wider and taller; ";
            EXPECT_EQ(wrong.str(), "");
            // Closes the layer fully before the next question, so that every case starts from the
            // same state and none is held back by a pending close.
            menu->HideComponent();
            wait(0.5);
        }
    }
}

TEST_F(QuestionPanelFit, TheFullPanelsKeepTheirWholeBackground) {
    menu->ShowQuestion({"Quit the game?", "Yes", "No", {}, {}});
    wait(0.5);
    // Measured first, so that opening the settings afterwards also shows that the background grows
    // back after it was shrunk to a question.
    const float questionWidth = boxOf("MenuBack").size().x;
    menu->HideComponent();
    wait(0.5);
    menu->ShowMainMenu();
    wait(0.5);
    // The factor 1.5 separates a full plate from one still fitted to the question: with a question
    // 4 units wide, the settings need more than 6.
    EXPECT_GT(boxOf("MenuBack").size().x, questionWidth * 1.5f);
    EXPECT_TRUE(boxOf("MenuBack").holds(boxOf("MineMenuPanel"), 0.01f));
}

}  // namespace
}  // namespace bl
