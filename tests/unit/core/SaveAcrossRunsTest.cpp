// Two launches of the app on one save folder: what the first run saved, the second one starts with.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "game/localisation/LanguageList.h"
#include "platform/headless/TemporaryFolder.h"

namespace bl {
namespace {

class SaveAcrossRuns : public ::testing::Test {
protected:
    ~SaveAcrossRuns() override { GameModel::Instance() = GameModel(); }

    // One process runs the game once; between the runs here the process-wide bus and stack start over.
    int run(const std::string& script, const std::string& language) {
        GameEvent::clearForTesting();
        GameState::clearForTesting();
        const std::string file = scripts.file("run.play");
        // The core scene has nobody listening to the game-state and language events; the bus says so.
        std::ofstream(file) << "expect log OnChangeGameState\n" << script;
        std::vector<std::string> args{
            "brasslock", "script", file,         "--scene",   BL_TESTS_DIR "/unit/core/CoreScene.json",
            "--lang",    language, "--save-dir", saves.path()};
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        return runApp(static_cast<int>(argv.size()), argv.data());
    }

    TemporaryFolder saves{"two-runs"};
    TemporaryFolder scripts{"two-runs-scripts"};
};

TEST_F(SaveAcrossRuns, TheLanguageChosenInOneRunIsTheLanguageOfTheNext) {
    ASSERT_EQ(run("expect state RoomState\nlanguage de\nexpect log OnLanguageChange\n", "fr"), 0);
    EXPECT_EQ(GameModel::Instance().CurrentLanguage(), static_cast<int>(LanguageList::Deutsch));

    ASSERT_EQ(run("expect state RoomState\n", "fr"), 0);
    EXPECT_EQ(GameModel::Instance().CurrentLanguage(), static_cast<int>(LanguageList::Deutsch))
        << "the saved choice, not the French device";
}

TEST_F(SaveAcrossRuns, AFirstRunThatChangesNothingLeavesTheDeviceLanguageUnsaved) {
    ASSERT_EQ(run("expect trigger FirstStartGame false\n", "fr"), 0);
    EXPECT_EQ(GameModel::Instance().CurrentLanguage(), static_cast<int>(LanguageList::French));
    ASSERT_EQ(run("wait 0.1\n", "es"), 0);
    EXPECT_EQ(GameModel::Instance().CurrentLanguage(), static_cast<int>(LanguageList::Spanish));
}

}  // namespace
}  // namespace bl
