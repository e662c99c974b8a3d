// A room's label shows its word-table text in the player's language, and follows a change of language while
// it is on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/GameModules.h"
#include "game/core/GameModel.h"
#include "game/localisation/Words.h"
#include "game/localisation/WordsLabel.h"
#include "platform/headless/HeadlessRunner.h"

namespace bl {
namespace {

// Puts a WordsLabel beside a Text on a headless scene and checks what the player would see. The
// first test fixes the label's text in Russian and then in German after a change of language; the
// second loads each room and measures its labels in all languages. Both work on the single
// GameModel instance, so they set it to defaults first and return the language to 0 at the end.
TEST(WordsLabelTest, ShowsItsTextInTheLanguageAndFollowsAChange) {
    registerGameComponents();
    GameModel& model = GameModel::Instance();
    model.setStore(nullptr);
    model.InitByDefault();
    GameModel::connectWords();
    model.SetCurrentLanguage(static_cast<int>(LanguageList::Russian));
    HeadlessRunner runner;
    Node* node = runner.scene().createNode("Legend");
    Text* text = node->addComponent<Text>();
    text->setText("▲ machine\n◆ artifact");
    WordsLabel* label = node->addComponent<WordsLabel>();
    label->key = "MapLegend";
    label->room = "Room637Room";
    // The label was added before its key and room were known, so the node is switched off and on
    // again with both in place before the first step.
    node->setActive(false);
    node->setActive(true);
    runner.step();
    EXPECT_EQ(text->text(), Words::local("MapLegend", "Room637Room"));
    // The line above only shows that label and word table agree; this one fixes the actual words.
    EXPECT_EQ(text->text(), "▲ машина\n◆ артефакт");
    // The node is not switched off and on this time: one step after the change must be enough for
    // the label to follow.
    model.SetCurrentLanguage(static_cast<int>(LanguageList::Deutsch));
    runner.step();
    EXPECT_EQ(text->text(), "▲ Maschine\n◆ Artefakt");
    model.SetCurrentLanguage(0);
}

// Every room label that speaks the player's language fits its rectangle in each of the seven.
TEST(WordsLabelTest, EveryRoomsLabelsFitInEveryLanguage) {
    registerGameComponents();
    GameModel& model = GameModel::Instance();
    model.setStore(nullptr);
    model.InitByDefault();
    GameModel::connectWords();
    EngineOptions options;
    options.assetsRoot = BL_ASSETS_DIR;
    HeadlessRunner runner({}, options);
    int labels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(BL_ASSETS_DIR) + "/Rooms")) {
        // The stem drops the folder and the extension, leaving the name that instantiate expects
        // after Rooms/.
        const std::string room = entry.path().stem().string();
        Node* copy = runner.engine().assets().instantiate("Rooms/" + room);
        ASSERT_NE(copy, nullptr) << room;
        for (WordsLabel* label : copy->getComponentsInChildren<WordsLabel>(true)) {
            ++labels;
            Text* text = label->node()->getComponent<Text>();
            ASSERT_NE(text, nullptr) << room << " " << label->key;
            for (int language = 0; language < static_cast<int>(kLanguageCount); ++language) {
                model.SetCurrentLanguage(language);
                const std::string& shown = Words::local(label->key, label->room);
                EXPECT_FALSE(shown.empty()) << room << " " << label->key;
                // Sets the text directly instead of waiting for the label, so each language is
                // measured without stepping a frame.
                text->setText(shown);
                EXPECT_TRUE(text->fitsItsRectangle()) << room << " " << label->key << ": " << shown;
            }
        }
        runner.scene().destroy(copy);
        runner.step();
    }
    // Without a single label the loops above would check nothing and still pass.
    EXPECT_GT(labels, 0);
    model.SetCurrentLanguage(0);
}

}  // namespace
}  // namespace bl
