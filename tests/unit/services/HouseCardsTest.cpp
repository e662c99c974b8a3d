// The stand-in services with their real screens (Interface/AdCards): house ads that pay only at the end
// of their countdown, a consent form that is asked once, and the local achievements and score screens.
#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameModules.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "game/localisation/LanguageList.h"
#include "game/services/AchievementsScreen.h"
#include "game/services/AdCardsView.h"
#include "game/services/GameServiceIds.h"
#include "game/services/HouseConsent.h"
#include "game/services/LeaderboardScreen.h"
#include "game/services/LocalGameService.h"
#include "game/services/ServiceScript.h"
#include "game/services/StandInAnswers.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TemporaryFolder.h"

namespace bl::testing {
namespace {

class HouseCardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerGameComponents();
        // Listeners are shared by the whole process, so old ones go before this test adds its own;
        // otherwise an unlock could reach the listener of a finished test.
        GameEvent::clearForTesting();
        GameEvent::AddEventListener(GameEvent::ON_UNLOCK_HINT,
                                    GameEventDispatcher::fromFunction([this](GameEventData e) {
                                        // An event without a name is still recorded, as an empty
                                        // string, so an unexpected unlock cannot pass unnoticed.
                                        unlocked.push_back(e.name.value_or(""));
                                        return e;
                                    }));
        GameModel::Instance().setStore(nullptr);
        GameModel::Instance().InitByDefault();
        HeadlessSettings settings;
        // The data folder is new for each test, so a consent answer kept by one test does not
        // silence the form in the next.
        settings.dataFolder = saves.path();
        EngineOptions options;
        options.assetsRoot = BL_ASSETS_DIR;
        runner = std::make_unique<HeadlessRunner>(settings, options);
        cards = runner->engine().assets().instantiate("Interface/AdCards");
        ASSERT_NE(cards, nullptr);
        // The capture begins with the fixture, before the runner exists, so a warning or error
        // while the engine starts or the prefab is built fails the test too.
        for (const LogLine& line : log.lines()) EXPECT_EQ(line.level, LogLevel::Info) << line.text;
        // The view is reached through its static instance, so the prefab has to be instantiated
        // first.
        view = AdCardsView::Instance();
        ASSERT_NE(view, nullptr);
        service = runner->scene().createNode("Services")->addComponent<ServiceScript>();
        // Takes the place of the question window: only the message is kept, and no answer is given
        // back.
        service->askQuestion = [this](const QuestionContent& q) { questions.push_back(q.Message); };
        runner->step();
    }
    void TearDown() override {
        // These calls return references to settings that outlive the test, so a scripted answer
        // left here would play the next test's cards.
        StandInAnswers::ad() = StandInAnswers::Ad::Player;
        StandInAnswers::consent() = StandInAnswers::Consent::Ask;
        // The listener added in SetUp captures this fixture and must be gone before the fixture is
        // destroyed.
        GameEvent::clearForTesting();
    }

    void wait(double seconds) { runner->runFor(seconds); }
    // Calls the button directly instead of sending a finger through the input, so it has to check
    // for itself that a player could see the button. A failed assertion leaves only this helper;
    // the test goes on.
    void click(const char* name) {
        Node* node = cards->findDescendant(name);
        ASSERT_NE(node, nullptr) << name;
        ASSERT_TRUE(node->activeInHierarchy()) << name << " is hidden";
        node->getComponent<Button>()->click();
    }
    // The name must belong to a node under the cards that has a Text; a missing one is not
    // reported but dereferenced.
    std::string label(const char* name) { return cards->findDescendant(name)->getComponent<Text>()->text(); }

    // Declared before the runner and therefore destroyed after it: the engine's data folder and
    // the log capture last as long as the engine does.
    TemporaryFolder saves{"housecards"};
    LogCapture log;
    std::unique_ptr<HeadlessRunner> runner;
    // This and the next two are plain pointers to objects in the runner's scene; they own nothing
    // and are valid only while the runner lives.
    Node* cards = nullptr;
    AdCardsView* view = nullptr;
    ServiceScript* service = nullptr;
    std::vector<std::string> questions, unlocked;
};

TEST_F(HouseCardsTest, ARewardedCardPaysOnlyWhenItsCountdownEnds) {
    StandInAnswers::consent() = StandInAnswers::Consent::Agree;
    // Long enough for the consent step to pass, which comes by about 10 s, and for an ad to be
    // loaded.
    wait(15);
    service->ShowAwardAd("PorchLiftIsFixed");
    ASSERT_EQ(view->shownCard(), AdCardsView::Card::Rewarded);
    EXPECT_EQ(label("RewardedCountdownText"), "Reward in 5");
    EXPECT_EQ(label("RewardedCloseText"), "Skip");
    wait(3.1);
    // The countdown is rounded up: 5 - 3.1 leaves 1.9 s, shown as 2. After 2 s more, 5.1 s have
    // passed and the reward is earned.
    EXPECT_EQ(label("RewardedCountdownText"), "Reward in 2");
    wait(2);
    EXPECT_EQ(label("RewardedCountdownText"), "Reward earned");
    EXPECT_EQ(label("RewardedCloseText"), "Close");
    wait(0.5);
    // Checked before the card is closed: the reward comes from the finished countdown, not from
    // the close button.
    EXPECT_EQ(unlocked, std::vector<std::string>{"PorchLiftIsFixed"});
    click("RewardedCloseButton");
    EXPECT_EQ(view->shownCard(), AdCardsView::Card::None);
    wait(1);
    EXPECT_TRUE(service->rewardedAd && service->rewardedAd->CanShowAd()) << "the next ad is loaded after the close";
}

TEST_F(HouseCardsTest, ARewardedCardClosedEarlyPaysNothing) {
    StandInAnswers::consent() = StandInAnswers::Consent::Agree;
    wait(15);
    service->ShowAwardAd("PorchLiftIsFixed");
    // Closed after 4 of the 5 seconds; the 3 s waited afterwards carry the clock past the
    // countdown's end, so a late reward would be caught.
    wait(4);
    click("RewardedCloseButton");
    wait(3);
    EXPECT_TRUE(unlocked.empty());
    EXPECT_EQ(view->shownCard(), AdCardsView::Card::None);
}

TEST_F(HouseCardsTest, AnInterstitialCanBeClosedAfterTwoSeconds) {
    StandInAnswers::consent() = StandInAnswers::Consent::Agree;
    wait(15);
    service->ShowInterstitialAd();
    ASSERT_EQ(view->shownCard(), AdCardsView::Card::Interstitial);
    EXPECT_FALSE(cards->findDescendant("InterstitialCloseButton")->activeSelf());
    // The button is still off, so click() would refuse; calling the handler directly shows that it
    // checks the time on its own and does not rely on the hidden button.
    view->OnInterstitialClose();
    EXPECT_EQ(view->shownCard(), AdCardsView::Card::Interstitial) << "not closable yet";
    wait(2.1);
    click("InterstitialCloseButton");
    EXPECT_EQ(view->shownCard(), AdCardsView::Card::None);
}

// One answer after another: Close ends the card within 0.1 s unpaid, Reward sits out the
// five-second countdown, Fail shows no card and tells the player. The single entry in the unlock
// list proves that Close paid nothing.
TEST_F(HouseCardsTest, ScriptedAnswersPlayTheCardsOnTheirOwn) {
    StandInAnswers::consent() = StandInAnswers::Consent::Agree;
    wait(15);
    StandInAnswers::ad() = StandInAnswers::Ad::Close;
    service->ShowAwardAd("PorchLiftIsFixed");
    wait(0.1);
    EXPECT_EQ(view->shownCard(), AdCardsView::Card::None);
    StandInAnswers::ad() = StandInAnswers::Ad::Reward;
    // Gives the service time to load the next ad after the closed one; a request without a loaded
    // ad would be refused.
    wait(1);
    service->ShowAwardAd("PorchLiftIsFixed");
    wait(5.5);
    EXPECT_EQ(view->shownCard(), AdCardsView::Card::None);
    EXPECT_EQ(unlocked, std::vector<std::string>{"PorchLiftIsFixed"});
    StandInAnswers::ad() = StandInAnswers::Ad::Fail;
    wait(1);
    service->ShowAwardAd("PorchLiftIsFixed");
    EXPECT_EQ(view->shownCard(), AdCardsView::Card::None);
    EXPECT_EQ(questions, std::vector<std::string>{"There is currently no content to view. Please try again later."});
}

TEST_F(HouseCardsTest, TheConsentFormAsksUntilItIsAnsweredAndTheAnswerIsKept) {
    wait(10.2);
    ASSERT_EQ(view->shownCard(), AdCardsView::Card::ConsentForm);
    click("ConsentDeclineButton");
    EXPECT_EQ(view->shownCard(), AdCardsView::Card::None);
    // A second object over the same folder has only the saved data to go by, so it proves that the
    // answer was written down. A refusal counts as an answer: the form is no longer required.
    HouseConsent later(saves.path());
    EXPECT_FALSE(later.isRequired());
    EXPECT_EQ(later.answer(), false);
    bool dismissed = false;
    // The callback has to run even though no form appears, and before the call returns, since no
    // frame passes before the check. An empty AdResult means no error.
    later.LoadAndShowConsentFormIfRequired([&](AdResult error) { dismissed = !error; });
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(view->shownCard(), AdCardsView::Card::None) << "answered once: not asked again";
}

TEST_F(HouseCardsTest, TheCardsSpeakTheLanguageOfTheGameWhenTheyAreShown) {
    StandInAnswers::consent() = StandInAnswers::Consent::Agree;
    wait(15);
    // Set after the ad has loaded, so German texts prove that the card is filled when it is shown
    // and not when it is loaded.
    GameModel::Instance().SetCurrentLanguage(static_cast<int>(LanguageList::Deutsch));
    service->ShowAwardAd("PorchLiftIsFixed");
    ASSERT_EQ(view->shownCard(), AdCardsView::Card::Rewarded);
    EXPECT_EQ(label("RewardedCountdownText"), "Belohnung in 5");
    EXPECT_EQ(label("RewardedCloseText"), "Überspringen");
    const Node* rewarded = cards->findDescendant("RewardedCard");
    EXPECT_EQ(rewarded->findDescendant("Tagline")->getComponent<Text>()->text(),
              "Zwölf Räume. Sechs Motorteile. Ein Auto, das wieder fahren muss.");
    EXPECT_EQ(rewarded->findDescendant("HouseAdBadge")->getComponent<Text>()->text(), "Eigenwerbung · mit Belohnung");
    GameModel::Instance().SetCurrentLanguage(static_cast<int>(LanguageList::French));
    // 1.1 s into the countdown 3.9 s are left, rounded up to 4, now in French although the card
    // was opened in German. The next 4 s bring it to 5.1 s and the reward.
    wait(1.1);
    EXPECT_EQ(label("RewardedCountdownText"), "Récompense dans 4") << "the countdown follows a change of language";
    wait(4);
    EXPECT_EQ(label("RewardedCountdownText"), "Récompense obtenue");
    EXPECT_EQ(label("RewardedCloseText"), "Fermer");
}

TEST_F(HouseCardsTest, TheConsentFormIsAskedInTheLanguageOfTheGame) {
    // The form opens by itself during the wait, so the language has to be set beforehand.
    GameModel::Instance().SetCurrentLanguage(static_cast<int>(LanguageList::Deutsch));
    wait(10.2);
    ASSERT_EQ(view->shownCard(), AdCardsView::Card::ConsentForm);
    EXPECT_EQ(label("ConsentTitle"), "Deine Privatsphäre");
    EXPECT_EQ(label("ConsentDeclineText"), "Ablehnen");
    EXPECT_EQ(label("ConsentAgreeText"), "Zustimmen");
    EXPECT_NE(label("ConsentBody").find("„Free Tool“"), std::string::npos) << label("ConsentBody");
}

TEST_F(HouseCardsTest, TheAchievementsScreenListsAllAchievementsLockedOnesGreyed) {
    // The unlock has to travel from the model through the service to the local achievements before
    // the screen is opened, as the rows are built on opening.
    GameModel::Instance().SetRoomTrigger("PorchLiftIsFixed", true);
    service->OpenAchieveBoard();
    auto* screen = AchievementsScreen::Instance();
    ASSERT_TRUE(screen->isOpen());
    ASSERT_EQ(screen->rows().size(), 27u);
    // Valid only until the screen is opened again, which rebuilds the rows; that is why the checks
    // after the change of language fetch row 10 anew.
    Node* lift = screen->rows()[10].get();
    EXPECT_EQ(lift->name(), "PorchLiftIsFixedAch");
    EXPECT_EQ(lift->findChild("NameText")->getComponent<Text>()->text(), "Going Up");
    // The date comes from the headless platform's default clock, since the settings above give
    // none; its form follows the language, 1/15/2026 in English and 15.01.2026 in German.
    EXPECT_EQ(lift->findChild("DateText")->getComponent<Text>()->text(), "Unlocked 1/15/2026");
    EXPECT_FLOAT_EQ(lift->findChild("NameText")->getComponent<Text>()->alpha(), 1.0f);
    Node* locked = screen->rows()[0].get();
    EXPECT_EQ(locked->findChild("DateText")->getComponent<Text>()->text(), "Locked");
    EXPECT_LT(locked->findChild("NameText")->getComponent<Text>()->alpha(), 1.0f);
    EXPECT_EQ(label("AchievementsTitle"), "Achievements  1 / 27");

    GameModel::Instance().SetCurrentLanguage(2);  // Deutsch
    service->OpenAchieveBoard();
    EXPECT_EQ(screen->rows().size(), 27u) << "a second opening rebuilds, it does not add";
    EXPECT_EQ(screen->rows()[10]->findChild("NameText")->getComponent<Text>()->text(), "Aufwärts");
    EXPECT_EQ(screen->rows()[10]->findChild("DateText")->getComponent<Text>()->text(), "Erreicht am 15.01.2026");
    click("AchievementsCloseButton");
    EXPECT_FALSE(screen->isOpen());
    // Changed while the screen is closed; the next opening picks up the new language.
    GameModel::Instance().SetCurrentLanguage(static_cast<int>(LanguageList::Italian));
    service->OpenAchieveBoard();
    EXPECT_EQ(label("AchievementsCloseText"), "Chiudi") << "the service screens' own word, not the hint list's";
}

TEST_F(HouseCardsTest, TheLeaderboardShowsTheBestScoresWithTheirDates) {
    service->OpenLeaderBoard();
    auto* board = LeaderboardScreen::Instance();
    EXPECT_TRUE(board->rows().empty());
    EXPECT_TRUE(cards->findDescendant("LeaderboardEmptyText")->activeSelf());
    click("LeaderboardCloseButton");
    GameModel::Instance().SetPolybiusScore(120);
    // Each new best score adds a row of its own instead of replacing the last, and the highest
    // stands first: 340, then 120 with rank 2.
    GameModel::Instance().SetPolybiusScore(340);
    service->OpenLeaderBoard();
    ASSERT_EQ(board->rows().size(), 2u);
    EXPECT_EQ(board->rows()[0]->findChild("ScoreText")->getComponent<Text>()->text(), "340");
    EXPECT_EQ(board->rows()[0]->findChild("DateText")->getComponent<Text>()->text(), "1/15/2026, 12:00 PM");
    EXPECT_EQ(board->rows()[1]->findChild("RankText")->getComponent<Text>()->text(), "2.");
    EXPECT_FALSE(cards->findDescendant("LeaderboardEmptyText")->activeSelf());
    click("LeaderboardCloseButton");
    GameModel::Instance().SetCurrentLanguage(3);  // French
    service->OpenLeaderBoard();
    // The same stored score as before, now with the day first and a 24-hour clock; only reopening
    // the board was needed.
    EXPECT_EQ(board->rows()[0]->findChild("DateText")->getComponent<Text>()->text(), "15/01/2026 12:00");
    // The model outlives this test, so the language is put back to the first one.
    GameModel::Instance().SetCurrentLanguage(0);
}

}  // namespace
}  // namespace bl::testing
