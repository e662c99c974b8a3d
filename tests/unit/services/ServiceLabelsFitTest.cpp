// The service screens' texts fit their rectangles: the cards' own labels, and every achievement's name and
// description on one line each, in every language.
#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameModules.h"
#include "game/services/AchievementCatalogue.h"
#include "platform/headless/HeadlessRunner.h"

namespace bl::testing {
namespace {

TEST(ServiceLabelsFitTest, EveryAchievementFitsItsRowInEveryLanguage) {
    registerGameComponents();
    EngineOptions options;
    options.assetsRoot = BL_ASSETS_DIR;
    HeadlessRunner runner({}, options);
    std::shared_ptr<const Node> cards = runner.engine().assets().load("Interface/AdCards");
    ASSERT_NE(cards, nullptr);
    Node* row = runner.scene().instantiate(*cards->findDescendant("AchievementRowExample"));
    Text* name = row->findChild("NameText")->getComponent<Text>();
    Text* description = row->findChild("DescriptionText")->getComponent<Text>();
    ASSERT_EQ(AchievementCatalogue::entries().size(), 27u);
    for (const auto& entry : AchievementCatalogue::entries())
        for (int language = 0; language < static_cast<int>(AchievementCatalogue::LANGUAGES); ++language) {
            name->setText(entry.name(language));
            description->setText(entry.description(language));
            EXPECT_FALSE(entry.name(language).empty()) << entry.handle << " " << language;
            EXPECT_FALSE(entry.description(language).empty()) << entry.handle << " " << language;
            EXPECT_LE(name->preferredWidth(), name->node()->getComponent<RectTransform>()->width())
                << entry.handle << ": " << entry.name(language);
            EXPECT_LE(description->preferredWidth(), description->node()->getComponent<RectTransform>()->width())
                << entry.handle << ": " << entry.description(language);
        }
}

TEST(ServiceLabelsFitTest, TheCardsLabelsFitTheirRectangles) {
    registerGameComponents();
    EngineOptions options;
    options.assetsRoot = BL_ASSETS_DIR;
    HeadlessRunner runner({}, options);
    Node* cards = runner.engine().assets().instantiate("Interface/AdCards");
    ASSERT_NE(cards, nullptr);
    for (Text* label : cards->getComponentsInChildren<Text>(true)) {
        if (label->text().empty()) continue;
        const auto* rect = label->node()->getComponent<RectTransform>();
        if (label->wrap())
            EXPECT_LE(label->preferredHeightAt(rect->width()), rect->height()) << label->node()->path();
        else
            EXPECT_LE(label->preferredWidth(), rect->width()) << label->node()->path();
    }
}

}  // namespace
}  // namespace bl::testing
