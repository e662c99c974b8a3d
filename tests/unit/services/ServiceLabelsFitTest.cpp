// The service screens' texts fit their rectangles in every language: the cards' labels, and every
// achievement's name and description on one line each.
#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameModules.h"
#include "game/core/GameModel.h"
#include "game/localisation/LanguageList.h"
#include "game/services/AchievementCatalogue.h"
#include "game/services/ServiceLabel.h"
#include "game/services/ServiceText.h"
#include "game/services/ServiceTexts.h"
#include "platform/headless/HeadlessRunner.h"

namespace bl::testing {
namespace {

// A headless game on the real assets, where the interface's card rows are instantiated and measured.
std::unique_ptr<HeadlessRunner> gameOnRealAssets() {
    // The component types are registered before the runner exists, so that assets loaded through
    // it can build nodes carrying them.
    registerGameComponents();
    EngineOptions options;
    options.assetsRoot = BL_ASSETS_DIR;
    return std::make_unique<HeadlessRunner>(HeadlessSettings{}, options);
}

// A fresh copy of the example row NAME from the cards asset, and its text CHILD.
Text* rowText(HeadlessRunner& runner, const Node& cards, std::string_view name, std::string_view child) {
    // The copy goes into the runner's scene, so setting its text leaves the shared asset as it
    // was. Both names must exist in the asset, because the lookups are dereferenced directly.
    return runner.scene().instantiate(*cards.findDescendant(name))->findChild(child)->getComponent<Text>();
}

TEST(ServiceLabelsFitTest, EveryAchievementFitsItsRowInEveryLanguage) {
    std::unique_ptr<HeadlessRunner> game = gameOnRealAssets();
    HeadlessRunner& runner = *game;
    std::shared_ptr<const Node> cards = runner.engine().assets().load("Interface/AdCards");
    ASSERT_NE(cards, nullptr);
    // One row serves all entries and languages; its two texts are overwritten on every pass and
    // measured again.
    Node* row = runner.scene().instantiate(*cards->findDescendant("AchievementRowExample"));
    Text* name = row->findChild("NameText")->getComponent<Text>();
    Text* description = row->findChild("DescriptionText")->getComponent<Text>();
    // Pins the catalogue's size, so the loops below cannot pass by running over an empty or
    // shortened list. Adding or removing an achievement means changing this number.
    ASSERT_EQ(AchievementCatalogue::entries().size(), 27u);
    for (const auto& entry : AchievementCatalogue::entries())
        for (int language = 0; language < static_cast<int>(AchievementCatalogue::LANGUAGES); ++language) {
            name->setText(entry.name(language));
            description->setText(entry.description(language));
            // Emptiness is checked apart from the width, since an empty text would fit any row and
            // so hide a missing translation.
            EXPECT_FALSE(entry.name(language).empty()) << entry.handle << " " << language;
            EXPECT_FALSE(entry.description(language).empty()) << entry.handle << " " << language;
            // The preferred width is compared with the rectangle's own width, so a text that would
            // need a second line fails here.
            EXPECT_LE(name->preferredWidth(), name->node()->getComponent<RectTransform>()->width())
                << entry.handle << ": " << entry.name(language);
            EXPECT_LE(description->preferredWidth(), description->node()->getComponent<RectTransform>()->width())
                << entry.handle << ": " << entry.description(language);
        }
}

TEST(ServiceLabelsFitTest, TheDatesFitTheirRowsInEveryLanguage) {
    std::unique_ptr<HeadlessRunner> game = gameOnRealAssets();
    HeadlessRunner& runner = *game;
    std::shared_ptr<const Node> cards = runner.engine().assets().load("Interface/AdCards");
    ASSERT_NE(cards, nullptr);
    // The two rows each have their own "DateText", which may differ in width, so each is measured
    // with the kind of text it shows.
    Text* unlocked = rowText(runner, *cards, "AchievementRowExample", "DateText");
    Text* scored = rowText(runner, *cards, "ScoreRowExample", "DateText");
    const std::string widest = "2026-12-28 12:58";  // two-digit month and day, and the longest English time
    for (int language = 0; language < static_cast<int>(kLanguageCount); ++language) {
        // An achievement row shows either the unlock day set into a sentence or the locked text.
        // In language 0 the day is "12/28/2026", without the time.
        for (const std::string& text :
             {withValue(ServiceTexts::text("unlockedOn", language), shownDay(widest, language)),
              ServiceTexts::text("locked", language)}) {
            unlocked->setText(text);
            EXPECT_LE(unlocked->preferredWidth(), unlocked->node()->getComponent<RectTransform>()->width()) << text;
        }
        // A score row shows the time as well, so its text is longer: "12/28/2026, 12:58 PM" in
        // language 0.
        scored->setText(shownDayAndTime(widest, language));
        EXPECT_LE(scored->preferredWidth(), scored->node()->getComponent<RectTransform>()->width()) << scored->text();
    }
}

// Checks a label in the way it is laid out. A wrapping label may take several lines, so its height
// at the rectangle's width is the limit; any other label has to fit by width alone. The checks do
// not stop the test, so one run reports every label that is too long, with CONTEXT telling them
// apart.
void expectFits(const Text& label, const std::string& context) {
    const auto* rect = label.node()->getComponent<RectTransform>();
    if (label.wrap())
        EXPECT_LE(label.preferredHeightAt(rect->width()), rect->height()) << context << ": " << label.text();
    else
        EXPECT_LE(label.preferredWidth(), rect->width()) << context << ": " << label.text();
}

TEST(ServiceLabelsFitTest, TheCardsLabelsFitTheirRectanglesInEveryLanguage) {
    registerGameComponents();
    // The model is a single shared instance, so it is given no store and default values before the
    // loop below changes its language.
    GameModel::Instance().setStore(nullptr);
    GameModel::Instance().InitByDefault();
    EngineOptions options;
    options.assetsRoot = BL_ASSETS_DIR;
    HeadlessRunner runner({}, options);
    // Unlike the shared constant asset in the tests above, this is a whole copy of the cards that
    // can be changed, which the translation needs.
    Node* cards = runner.engine().assets().instantiate("Interface/AdCards");
    ASSERT_NE(cards, nullptr);
    // The labels the cards fill in from code, with the longest value they show.
    struct Filled {
        // The name of the node that holds the text. It can occur in several entries, as the
        // rewarded countdown shows first the time left and then that the reward is earned.
        const char* label;
        // The key of the text in ServiceTexts.
        const char* key;
    };
    const Filled filled[] = {{"InterstitialCountdownText", "closeIn"},
                             {"RewardedCountdownText", "rewardIn"},
                             {"RewardedCountdownText", "rewardEarned"},
                             {"RewardedCloseText", "skip"},
                             {"RewardedCloseText", "close"},
                             {"LeaderboardEmptyText", "noScores"},
                             {"AchievementsCloseText", "close"},
                             {"LeaderboardCloseText", "close"}};
    for (LanguageList language : kAllLanguages) {
        const int index = static_cast<int>(languageIndex(language));
        // The language has to be set first, because translateAll is given only the nodes and no
        // language.
        GameModel::Instance().SetCurrentLanguage(index);
        ServiceLabel::translateAll(*cards);
        // An empty label has nothing to measure; the texts set from code are covered by the second
        // loop.
        for (Text* label : cards->getComponentsInChildren<Text>(true))
            if (!label->text().empty())
                expectFits(*label, label->node()->path() + " in " + std::string(languageName(language)));
        for (const Filled& text : filled) {
            Text* label = cards->findDescendant(text.label)->getComponent<Text>();
            // Every text gets the same one-digit value. If a card comes to show a longer one, this
            // sample has to grow with it.
            label->setText(withValue(ServiceTexts::text(text.key, index), "5"));
            expectFits(*label, std::string(text.label) + " in " + std::string(languageName(language)));
        }
    }
    // Puts the shared model back to language 0 for the tests that follow. Failed expectations do
    // not leave the test early, so this line is still reached after them.
    GameModel::Instance().SetCurrentLanguage(0);
}

}  // namespace
}  // namespace bl::testing
