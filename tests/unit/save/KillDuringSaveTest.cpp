// A program killed at any moment of a save leaves the record it had or the one it was writing, never a
// broken one: a few hundred SIGKILLs at random moments of a save loop, and a look at the folder after each.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "engine/save/SaveRecordReader.h"
#include "game/core/GameModel.h"
#include "game/core/SaveStoreRecordStore.h"
#include "platform/headless/TemporaryFolder.h"
#include "platform/posix/PosixFileSystem.h"
#include "support/FileText.h"

namespace bl {
namespace {

constexpr int kills = 250;

// The game's own save path: every best score is saved at once, so the loop saves as fast as it can.
// Says it is ready on the pipe once its first save is done, so every kill falls inside the loop.
[[noreturn]] void saveForever(const std::string& folder, int ready) {
    PosixFileSystem disk;
    auto store = std::make_shared<SaveStoreRecordStore>(folder, &disk);
    store->store().lockFolder();
    GameModel model;
    model.setStore(store);
    if (!model.LoadGameData()) model.InitByDefault();
    model.SetPolybiusScore(model.PolybiusScore() + 1);
    const char byte = 1;
    (void)!::write(ready, &byte, 1);
    for (;;) model.SetPolybiusScore(model.PolybiusScore() + 1);
}

bool isRecord(const std::string& path) {
    const std::string bytes = readText(path);
    return !bytes.empty() && SaveRecordReader::read(bytes).ok();
}

TEST(KillDuringSaveTest, EveryKillLeavesTheOldRecordOrTheNewOne) {
    LogCapture quiet;  // a start after a kill between the renames says it took the backup, in both processes
    TemporaryFolder folder("kill-test");
    const std::string record = folder.file("gamemodeldata.json"), backup = record + ".bak";
    std::mt19937 random(17);
    std::uniform_int_distribution<int> moment(0, 2000);  // microseconds into the loop
    int lastScore = 0;
    for (int kill = 0; kill < kills; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(folder.path(), pipeEnds[1]);
        char byte = 0;
        ASSERT_EQ(::read(pipeEnds[0], &byte, 1), 1);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        SCOPED_TRACE("kill " + std::to_string(kill));
        namespace fs = std::filesystem;
        if (fs::exists(record)) {
            ASSERT_TRUE(isRecord(record)) << readText(record).substr(0, 200);
        } else if (fs::exists(backup)) {
            ASSERT_TRUE(isRecord(backup)) << "killed between the renames: the backup is the old record";
        } else {
            FAIL() << "no record at all";
        }
        GameModel model;
        model.setStore(std::make_shared<SaveStoreRecordStore>(folder.path()));
        ASSERT_TRUE(model.LoadGameData());
        EXPECT_GE(model.PolybiusScore(), lastScore) << "a kill never takes a saved score back";
        lastScore = model.PolybiusScore();
    }
    EXPECT_GE(lastScore, kills) << "every run saved at least once";
}

}  // namespace
}  // namespace bl
