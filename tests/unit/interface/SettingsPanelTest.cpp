// The settings and language panels: switches that follow the saved settings without writing them back,
// relabelling in a new language, the reset question, and labels that fit in every language.
#include <deque>
#include <string>
#include <vector>

#include "InterfaceFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/localisation/LanguageList.h"
#include "game/ui/LanguageLogic.h"

namespace bl {
namespace {

class SettingsPanel : public InterfaceFixture {
protected:
    // Returns once the panel is visible and the fade is over, so a test can tap a button or push
    // another panel right away.
    void openSettings() {
        menu->ShowMainMenu();
        wait(0.5);
    }
    void tap(const char* button) { find(button)->getComponent<Button>()->click(); }
    const std::string& label(const char* name) { return find(name)->getComponent<Text>()->text(); }
    Toggle* toggle(const char* name) { return find(name)->getComponent<Toggle>(); }

    // How often an event was raised from now on.
    int& count(const char* eventName) {
        int& counter = counters.emplace_back(0);
        // The listener is not removed within the test. It stays on the bus until the next fixture
        // clears it, and it writes to a counter owned by this fixture.
        GameEvent::AddEventListener(eventName, GameEventDispatcher::fromFunction([&counter](GameEventData e) {
                                        ++counter;
                                        return e;
                                    }));
        return counter;
    }
    // A deque, because adding at its end leaves references to earlier elements valid. The
    // listeners and the tests hold such references while further counters are added.
    std::deque<int> counters;
};

TEST_F(SettingsPanel, TheSwitchesShowTheSavedSettingsWithoutRaisingEvents) {
    // Written straight into the data rather than through the switches, so the set-up itself
    // neither saves nor raises an event. The counters are added before the panel opens, to catch
    // anything raised while it fills its switches.
    GameModel::Instance().GameData.soundState = false;
    GameModel::Instance().GameData.graphicsState = false;
    int& audioChanges = count(GameEvent::ON_AUDIO_CHANGE);
    int& graphicsChanges = count(GameEvent::ON_CHANGE_GRAPHICS_QUALITY);
    openSettings();
    EXPECT_FALSE(toggle("SoundToggle")->isOn());
    // Left untouched, so it shows the default and proves that the switches read separate settings.
    EXPECT_TRUE(toggle("MusicToggle")->isOn());
    EXPECT_FALSE(toggle("GraphicsToggle")->isOn());
    EXPECT_EQ(audioChanges, 0);
    EXPECT_EQ(graphicsChanges, 0);
    EXPECT_TRUE(store->records.empty()) << "nothing written back";
}

TEST_F(SettingsPanel, EachSwitchWritesItsSettingAndAnnouncesIt) {
    openSettings();
    // Counting starts after the panel is open, so only the clicks below are counted.
    int& audioChanges = count(GameEvent::ON_AUDIO_CHANGE);
    int& graphicsChanges = count(GameEvent::ON_CHANGE_GRAPHICS_QUALITY);
    toggle("SoundToggle")->click();
    EXPECT_FALSE(GameModel::Instance().SoundState());
    toggle("MusicToggle")->click();
    EXPECT_FALSE(GameModel::Instance().MusicState());
    // Sound and music raise the same event: one click on each makes 2, and the second click on
    // sound below makes 3. Graphics has an event of its own.
    EXPECT_EQ(audioChanges, 2);
    toggle("GraphicsToggle")->click();
    EXPECT_FALSE(GameModel::Instance().GraphicsState());
    EXPECT_EQ(graphicsChanges, 1);
    toggle("SoundToggle")->click();
    EXPECT_TRUE(GameModel::Instance().SoundState());
    EXPECT_EQ(audioChanges, 3);
    EXPECT_EQ(store->records.count(GameModel::SAVE_KEY), 1u);
}

TEST_F(SettingsPanel, ChoosingDeutschSavesItClosesTheLanguagePanelAndRelabelsTheSettings) {
    openSettings();
    EXPECT_EQ(label("MenuTitleText"), "Settings");
    EXPECT_EQ(label("LanguageText"), "English");
    tap("LanguageButton");
    EXPECT_EQ(top(), "LanguagePanel");
    // Searched below the language panel's own button, because the settings panel has a
    // ContinueText too and a search of the whole scene by that name could return either.
    EXPECT_EQ(find("LanguageBackButton")->findChild("ContinueText")->getComponent<Text>()->text(), "Back")
        << "the language panel's own back button";
    // No wait follows: saving, closing the panel and relabelling all have to be done when the
    // click returns.
    tap("LanguageDeutsch");
    EXPECT_EQ(GameModel::Instance().CurrentLanguage(), static_cast<int>(LanguageList::Deutsch));
    EXPECT_EQ(store->records.count(GameModel::SAVE_KEY), 1u);
    EXPECT_EQ(top(), "MineMenuPanel");
    EXPECT_EQ(label("MenuTitleText"), "Einstellungen");
    EXPECT_EQ(label("LanguageText"), "Deutsch");
    EXPECT_EQ(label("SoundText"), "Ton");
    EXPECT_EQ(label("CenterLoginText"), "Anmelden") << "the sign-in button speaks the language too";
}

TEST_F(SettingsPanel, TheLanguagePanelMarksTheLanguageInUseAndOnlyThatOne) {
    // Collects the names of all buttons whose image has exactly the mark colour. Comparing the
    // whole list checks both that the right one is marked and that no other is.
    auto marked = [this] {
        std::vector<std::string> names;
        const auto* logic = find("LanguagePanel")->getComponent<LanguageLogic>();
        for (LanguageList language : kAllLanguages) {
            // The node name is the prefix plus the language's own name, so French gives
            // "LanguageFrench". A language added to the list needs a button named this way, or the
            // lookup below fails.
            const std::string name = "Language" + std::string(languageName(language));
            if (find(name)->getComponent<Image>()->color == logic->markColor) names.push_back(name);
        }
        return names;
    };
    openSettings();
    tap("LanguageButton");
    EXPECT_EQ(marked(), std::vector<std::string>{"LanguageEnglish"});
    tap("LanguageFrench");
    wait(0.5);
    tap("LanguageButton");
    wait(0.5);
    EXPECT_EQ(marked(), std::vector<std::string>{"LanguageFrench"}) << "the mark follows the choice";
}

TEST_F(SettingsPanel, TheVersionLabelShowsTheProgramVersion) {
    openSettings();
    EXPECT_EQ(label("VersionText"), std::string("v ") + BL_VERSION);
    EXPECT_TRUE(shown("LoginButton"));
}

TEST_F(SettingsPanel, ResetAnsweredNoKeepsTheSettingsOpen) {
    openSettings();
    int& restarts = count(GameEvent::ON_RESTART_GAME);
    tap("GameResetButton");
    EXPECT_EQ(top(), "QuestionPanel");
    EXPECT_EQ(label("ButtonYesText"), "Yes");
    tap("ButtonNo");
    // Runs far past the 0.2 s after which a Yes would restart the game, so a count of 0 cannot
    // just mean that the event is still to come.
    wait(1.0);
    EXPECT_EQ(top(), "MineMenuPanel");
    EXPECT_EQ(restarts, 0);
}

// Both panels leave the stack within the tap, but the restart waits for the layer to close: none
// after 0.15 s, exactly one after 0.25 s, with RoomState current again.
TEST_F(SettingsPanel, ResetAnsweredYesClosesBothPanelsAndRestartsAFifthOfASecondLater) {
    openSettings();
    int& restarts = count(GameEvent::ON_RESTART_GAME);
    tap("GameResetButton");
    tap("ButtonYes");
    EXPECT_EQ(top(), "none");
    wait(0.15);
    EXPECT_EQ(restarts, 0);
    wait(0.1);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(GameState::CurrentState(), GameStates::RoomState);
}

TEST_F(SettingsPanel, ContinueClosesTheLayer) {
    openSettings();
    // Only the settings panel is open, so closing it closes the layer; the wait lets the 0.2 s
    // close give the state back.
    tap("ContinueButton");
    wait(0.25);
    EXPECT_EQ(top(), "none");
    EXPECT_EQ(GameState::CurrentState(), GameStates::RoomState);
}

// Every label the panels fill must be readable in every language: it fits its rectangle.
TEST_F(SettingsPanel, EveryLabelFitsInEveryLanguage) {
    const std::vector<const char*> settingsLabels = {"MenuTitleText", "SoundText",    "MusicText",
                                                     "GraphicsText",  "LanguageText", "AchievementsText",
                                                     "GameResetText", "ContinueText", "CenterLoginText"};
    // The order has to follow the language numbers, because the loop uses the number as index: 2
    // has to be Deutsch. The assertion in the loop stops the test if the two disagree.
    const char* languageButtons[] = {"LanguageEnglish",   "LanguageRussian", "LanguageDeutsch", "LanguageFrench",
                                     "LanguagePortugues", "LanguageItalian", "LanguageSpanish"};
    openSettings();
    for (int language = 0; language < 7; ++language) {
        // The panel stays open while the language changes, so this also depends on the labels
        // being replaced at once; they are measured without waiting for a frame.
        GameModel::Instance().SetCurrentLanguage(language);
        ASSERT_EQ(label("LanguageText"), find(languageButtons[language])->getComponentInChildren<Text>(true)->text())
            << "the settings name the language as its own button does";
        for (const char* name : settingsLabels) {
            Text* text = find(name)->getComponent<Text>();
            auto* rect = text->node()->getComponent<RectTransform>();
            SCOPED_TRACE(std::string(name) + " in language " + std::to_string(language) + ": " + text->text());
            // An empty label would fit any rectangle and pass the size check below unnoticed.
            EXPECT_FALSE(text->text().empty());
            // A wrapping text is broken to the width it has, so only its height can run over. A
            // single line is the other way round and is checked by its width.
            if (text->wrap())
                EXPECT_LE(text->preferredHeight(), rect->height());
            else
                EXPECT_LE(text->preferredWidth(), rect->width());
        }
    }
}

}  // namespace
}  // namespace bl
