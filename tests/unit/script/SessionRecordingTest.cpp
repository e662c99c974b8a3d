// A recorded session marks where things went wrong: a warning of the log right after the line during
// which it came, and a soft-lock once the player has pressed for 10 s of play without a game state that
// answers input; the screenshot key, which draws nothing headless, is tolerated. Beside the script: its .args with the
// recorded options and the start record's folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/record/SessionRecording.h"
#include "engine/core/Log.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TemporaryFolder.h"
#include "support/FileText.h"

namespace bl {
namespace {

namespace fs = std::filesystem;

TEST(SessionRecordingTest, AWarningAndASoftLockAreMarkedAtTheLineWhereTheyCame) {
    TemporaryFolder folder("recording");
    const fs::path script = fs::path(folder.path()) / "played" / "session.play";
    HeadlessRunner runner;
    SessionStart start;
    start.screen = {1000, 500};
    start.seed = 7;
    start.time.hour = 8, start.time.minute = 5, start.time.second = 3;
    start.saveFolder = folder.path();
    {
        SessionRecording recording(start, script.string());
        ASSERT_EQ(recording.problem(), "");
        auto step = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                recording.beforeStep(runner.engine());
                runner.step();
            }
        };
        step(60);
        recording.input().pointerDown(0, {500, 250});
        step(1);
        recording.input().pointerUp(0, {500, 250});
        step(1);
        Log::warning("Room Trigger [Nothing] not exist!");
        step(60 * 11);                          // no game state here answers input: 10 s after the press, a soft-lock
        recording.input().keyDown(Key::Space);  // the screenshot key: a replay without pictures says so
        recording.input().keyUp(Key::Space);
        step(3);
        recording.finish();
    }
    const std::string text = readText(script);
    EXPECT_NE(text.find("tap-at 0.5 0.5\n# ^ warning here: Room Trigger [Nothing] not exist!\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("# ^ soft-lock here: for 10 s of play no state answered input (the state is NoState)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\ntolerate log Screenshot not saved (no renderer in this run)\nkey space\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\nexpect state NoState\n"), std::string::npos) << text;
    EXPECT_EQ(readText(fs::path(script).replace_extension(".args")),
              "--save-from @HERE@/session.start --seed 7 --time 08:05:03 --screen 1000x500 --lang en\n");
    EXPECT_TRUE(fs::is_directory(fs::path(script).replace_extension(".start")));
}

}  // namespace
}  // namespace bl
