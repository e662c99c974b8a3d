// The whole game headless in each language but English, played through its screens by taps: the start
// screen, the room's controls and greeting, the consent form, the settings and language panels, the reset
// question, the hint list and the tutorial page, both advertisement cards, the achievements and the score
// screen. Whatever the interface draws on the way must be in the player's language: no English text of the
// game's tables whose translation differs, and, in Russian, no Latin word the Russian texts never use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameLaunch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "game/localisation/Words.h"
#include "game/rooms/RoomViewController.h"
#include "game/services/AdCardsView.h"
#include "game/services/ServiceScript.h"
#include "game/services/StandInAnswers.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TemporaryFolder.h"
#include "platform/headless/script/ScriptContext.h"
#include "platform/headless/script/ScriptLog.h"
#include "platform/headless/script/TapPlanner.h"
#include "unit/localisation/PlayerTexts.h"

namespace bl::testing {
namespace {

constexpr const char* kLanguageCodes[] = {"en", "ru", "de", "fr", "pt", "it", "es"};

// The Latin words of text (letters first, then letters, digits, '+' and '-'), lower case, two letters or more.
std::vector<std::string> latinWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        if (word.size() >= 2) words.push_back(word);
        word.clear();
    };
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalpha(byte) || (!word.empty() && (std::isdigit(byte) || c == '+' || c == '-')))
            word += static_cast<char>(std::tolower(byte));
        else
            flush();
    }
    flush();
    return words;
}

// What in a language is an English text left untranslated.
class EnglishLeaks {
public:
    explicit EnglishLeaks(LanguageList language) : language_(language) {
        const std::vector<PlayerText> english = playerTexts(LanguageList::English);
        const std::vector<PlayerText> own = playerTexts(language);
        std::set<std::string> ownTexts;
        std::map<std::string, std::string> ownByPlace;
        for (const PlayerText& text : own) ownTexts.insert(text.text), ownByPlace[text.where] = text.text;
        for (const PlayerText& text : english)
            if (ownByPlace[text.where] != text.text && !ownTexts.count(text.text)) englishOnly_.insert(text.text);
        for (const PlayerText& text : own)
            for (const std::string& word : latinWords(text.text)) ownLatinWords_.insert(word);
        // The language panel names every language in its own words.
        for (const std::string& name : Words::languageWords) {
            englishOnly_.erase(name);
            for (const std::string& word : latinWords(name)) ownLatinWords_.insert(word);
        }
    }

    // Why text is not in the language, or "" when it is.
    std::string problem(const std::string& text) const {
        if (englishOnly_.count(text)) return "an English text";
        for (const std::string& english : englishOnly_) {
            const size_t value = english.find("{0}");
            if (value != std::string::npos && value >= 5 && text.starts_with(english.substr(0, value)))
                return "the English text \"" + english + "\"";
            if (english.size() >= 20 && text.find(english) != std::string::npos)
                return "the English text \"" + english + "\"";
        }
        if (language_ == LanguageList::Russian)
            for (const std::string& word : latinWords(text))
                if (!ownLatinWords_.count(word)) return "the Latin word \"" + word + "\"";
        return "";
    }

private:
    LanguageList language_;
    std::set<std::string> englishOnly_;
    std::set<std::string> ownLatinWords_;
};

class InterfaceLanguageTest : public ::testing::TestWithParam<LanguageList> {
protected:
    static HeadlessSettings settings(const TemporaryFolder& saves) {
        HeadlessSettings s;
        s.language = kLanguageCodes[languageIndex(GetParam())];
        s.dataFolder = saves.path();
        s.screen = {2400, 1080};
        return s;
    }
    static EngineOptions options() {
        EngineOptions o;
        o.assetsRoot = BL_ASSETS_DIR;
        return o;
    }

    void SetUp() override {
        GameEvent::clearForTesting();
        GameState::clearForTesting();
        StandInAnswers::consent() = StandInAnswers::Consent::Ask;
        StandInAnswers::ad() = StandInAnswers::Ad::Player;
        context_.currentRoom = [] {
            const RoomViewController* view = RoomViewController::Instance();
            return view ? view->GetRoom() : nullptr;
        };
        release_ = std::make_unique<GameModelRelease>();
        ASSERT_NE(launchGame(runner_.engine(), "GameScene"), nullptr);
    }
    void TearDown() override {
        release_.reset();
        StandInAnswers::consent() = StandInAnswers::Consent::Ask;
        StandInAnswers::ad() = StandInAnswers::Ad::Player;
        GameEvent::clearForTesting();
        GameState::clearForTesting();
        GameModel::Instance() = GameModel();
    }

    void wait(double seconds) { runner_.runFor(seconds); }
    // A player's tap on the object named so; fails the test when something else would be hit.
    void tap(const char* name, double thenWait = 0.6) {
        const TapPlan plan = TapPlanner::plan(context_, name);
        ASSERT_TRUE(plan.ok()) << name << ": " << plan.problem;
        runner_.tap(plan.pixel);
        wait(thenWait);
    }
    // Every text the interface shows now is in the language.
    void expectTheLanguage(const std::string& where) {
        Node* canvas = runner_.scene().find("Canvas");
        ASSERT_NE(canvas, nullptr);
        int shown = 0;
        for (Text* label : canvas->getComponentsInChildren<Text>(true)) {
            if (!label->node()->activeInHierarchy() || label->text().empty()) continue;
            ++shown;
            if (const std::string problem = leaks_.problem(label->text()); !problem.empty())
                ADD_FAILURE() << languageName(GetParam()) << ", " << where << ": " << label->node()->path() << " shows "
                              << problem << ": \"" << label->text() << "\"";
        }
        EXPECT_GT(shown, 0) << where;
    }

    TemporaryFolder saves_{"interfacelanguage"};
    HeadlessRunner runner_{settings(saves_), options()};
    ScriptLog log_;
    ScriptContext context_{runner_, log_};
    std::unique_ptr<GameModelRelease> release_;
    EnglishLeaks leaks_{GetParam()};
};

TEST_P(InterfaceLanguageTest, EveryScreenShowsOnlyThePlayersLanguage) {
    wait(1.0);
    ASSERT_EQ(GameModel::Instance().CurrentLanguage(), static_cast<int>(languageIndex(GetParam())));
    expectTheLanguage("the start screen");
    tap("StartScreen", 2.5);
    expectTheLanguage("the room with the greeting");

    tap("HintButton", 1.0);  // the first time straight to the tutorial
    expectTheLanguage("the tutorial page");
    tap("SingleHintBackButton", 1.0);
    tap("HintButton");
    expectTheLanguage("the hint list");
    tap("HintsCloseButton");

    AdCardsView* cards = AdCardsView::Instance();
    ASSERT_TRUE(runner_.runUntil([cards] { return cards->shownCard() == AdCardsView::Card::ConsentForm; }, 10.0));
    expectTheLanguage("the consent form");
    tap("ConsentAgreeButton");

    ServiceScript* services = ServiceScript::Instance();
    ASSERT_TRUE(runner_.runUntil(
        [services] { return services->interstitialAd && services->interstitialAd->CanShowAd(); }, 10.0));
    tap("MenuButton");
    expectTheLanguage("the settings panel");
    tap("LanguageButton");  // opening the language panel asks for an interstitial
    ASSERT_EQ(cards->shownCard(), AdCardsView::Card::Interstitial);
    expectTheLanguage("the interstitial card");
    wait(2.0);
    tap("InterstitialCloseButton");
    expectTheLanguage("the language panel");
    tap("LanguageBackButton");
    tap("GameResetButton");
    expectTheLanguage("the reset question");
    tap("ButtonNo");
    GameModel::Instance().SetRoomTrigger("WorkshopToCourtyardDoorUnlock", true);  // one achievement with its date
    tap("AchievementsButton");
    expectTheLanguage("the achievements screen");
    tap("AchievementsCloseButton");
    tap("ContinueButton");

    ASSERT_TRUE(
        runner_.runUntil([services] { return services->rewardedAd && services->rewardedAd->CanShowAd(); }, 10.0));
    services->ShowAwardAd("PorchLiftIsFixed");
    ASSERT_EQ(cards->shownCard(), AdCardsView::Card::Rewarded);
    wait(0.2);
    expectTheLanguage("the rewarded card");
    wait(5.5);
    expectTheLanguage("the rewarded card after its reward");
    tap("RewardedCloseButton");

    GameModel::Instance().SetPolybiusScore(210);
    services->OpenLeaderBoard();
    wait(0.2);
    expectTheLanguage("the score screen");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageButEnglish, InterfaceLanguageTest,
                         ::testing::Values(LanguageList::Russian, LanguageList::Deutsch, LanguageList::French,
                                           LanguageList::Portugues, LanguageList::Italian, LanguageList::Spanish),
                         [](const auto& info) { return std::string(languageName(info.param)); });

TEST(EnglishLeaksTest, TellsEnglishTextsAndStrayLatinWordsFromTheLanguagesOwn) {
    const EnglishLeaks russian(LanguageList::Russian), german(LanguageList::Deutsch);
    EXPECT_EQ(german.problem("Close"), "an English text");
    EXPECT_EQ(german.problem("Schließen"), "");
    EXPECT_EQ(german.problem("Garage"), "") << "the same word in both languages";
    EXPECT_NE(german.problem("Close in 3"), "");
    EXPECT_EQ(german.problem("Schließen in 3"), "");
    EXPECT_NE(russian.problem("Загрузка: loading"), "");
    EXPECT_EQ(russian.problem("Прототип «Free Tool»"), "");
    EXPECT_EQ(russian.problem("BRASSLOCK"), "");
}

}  // namespace
}  // namespace bl::testing
