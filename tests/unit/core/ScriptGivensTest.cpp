// `given` lines: checked before anything runs, and only at the top of a play script.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "platform/headless/TemporaryFolder.h"

namespace bl {
namespace {

// Runs whole play scripts through the app's entry point and judges them by the exit code and the
// game model left behind. run() clears the process-wide event bus and state stack, writes the
// script to a file and passes its path on a made-up command line. The destructor puts a fresh
// model in place, since the shared one would carry over into later tests.
class ScriptGivens : public ::testing::Test {
protected:
    ~ScriptGivens() override { GameModel::Instance() = GameModel(); }

    int run(const std::string& script) {
        GameEvent::clearForTesting();
        GameState::clearForTesting();
        const std::string file = scripts.file("givens.play");
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the app opens it.
        std::ofstream(file) << script;
        std::vector<std::string> args{"brasslock", "script", file, "--save-dir", saves.path() + "/not-made-yet"};
        std::vector<char*> argv;
        // The pointers lead into the strings of args, which must stay unchanged until runApp
        // returns.
        for (std::string& arg : args) argv.push_back(arg.data());
        return runApp(static_cast<int>(argv.size()), argv.data());
    }

    TemporaryFolder saves{"givens"};
    TemporaryFolder scripts{"givens-scripts"};
};

TEST_F(ScriptGivens, AreRefusedBeforeLaunchWhenTheyNameNothingOrComeLate) {
    const std::string refused[] = {
        "given trigger NoSuchTrigger true\n",
        "given item NoSuchItem\n",
        "given item Screwdrive\ngiven item Screwdrive\n",
        "given points 11\n",
        "wait 0.1\ngiven trigger FirstStartGame true\n",
    };
    for (const std::string& script : refused) EXPECT_EQ(run(script), 2) << script;
}

TEST_F(ScriptGivens, ChangeANewGameIntoAFolderThatIsMadeForThem) {
    EXPECT_EQ(run("given trigger BarSafePuzzleIsSolved true\ngiven score 120\n"
                  "expect trigger BarSafePuzzleIsSolved true\nexpect trigger FirstStartGame false\n"),
              0);
    // The model is process-wide, so the score can still be read after the app has returned.
    EXPECT_EQ(GameModel::Instance().GameData.polybiusBestScore, 120);
}

}  // namespace
}  // namespace bl
