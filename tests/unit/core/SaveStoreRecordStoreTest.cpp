// The game's record in the engine's save store: it survives the model, and a record that cannot be used
// is kept beside the new one instead of being overwritten.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/GameModel.h"
#include "game/core/RoomLogicKey.h"
#include "game/core/SaveStoreRecordStore.h"
#include "platform/headless/FaultyFileSystem.h"
#include "platform/headless/TemporaryFolder.h"
#include "support/FileText.h"

namespace bl {
namespace {
namespace fs = std::filesystem;
using Op = FaultyFileSystem::Operation;

// Runs the game model against files in a temporary folder, through a file system that can be told
// to fail. launch() stands for a new start of the app: its models have only the folder and that
// file system in common. The tests save through one model, or write a raw record, then load
// through another and look at what lies in the folder. A record that does not parse or cannot be
// read is kept under a corrupt name, one that parses but does not fit under an invalid name.
class SaveStoreRecordStoreTest : public ::testing::Test {
protected:
    // A model of a new launch on the folder.
    GameModel launch() {
        GameModel model;
        // The store is handed a pointer to the fixture's file system, so a model must not outlive
        // the fixture.
        model.setStore(std::make_shared<SaveStoreRecordStore>(folder.path(), &files));
        return model;
    }
    void writeRecord(const std::string& text) { writeText(folder.file("gamemodeldata.json"), text); }
    // Files beside the record, whose names start with prefix.
    std::vector<std::string> keptBeside(const std::string& prefix) const {
        std::vector<std::string> paths;
        // Searching backwards from position 0 can match only at the start of the name, which makes
        // this a prefix test.
        for (const auto& entry : fs::directory_iterator(folder.path()))
            if (entry.path().filename().string().rfind(prefix, 0) == 0) paths.push_back(entry.path().string());
        // Directory iteration has no set order.
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    TemporaryFolder folder{"record-store"};
    FaultyFileSystem files;
    LogCapture log;
};

TEST_F(SaveStoreRecordStoreTest, ProgressSavedInOneLaunchIsThereInTheNext) {
    GameModel first = launch();
    first.InitByDefault();
    // Setting the trigger saves by itself; no SaveGameData call is needed before the second
    // launch.
    first.SetRoomTrigger(RoomLogicKey::LATTICE_REMOVED, true);

    GameModel second = launch();
    ASSERT_TRUE(second.LoadGameData());
    EXPECT_TRUE(second.GetRoomTrigger(RoomLogicKey::LATTICE_REMOVED));
    EXPECT_EQ(second.GameData, first.GameData);
}

TEST_F(SaveStoreRecordStoreTest, ARecordThatCannotBeUsedIsKeptBesideTheFirstNewSave) {
    struct Case {
        const char* what;
        const char* bytes;
        const char* keptAs;
    };
    const Case cases[] = {
        {"not JSON", R"({"soundState": tru)", "gamemodeldata.json.corrupt-"},
        {"no game record", R"({"currentLanguage": 42})", "gamemodeldata.json.invalid-"},
        {"a field of the wrong type", R"({"soundState": "yes"})", "gamemodeldata.json.invalid-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two cases share the invalid- prefix, so a file left from the earlier one would make the
        // count below 2 instead of 1.
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        writeRecord(c.bytes);
        log.clear();
        GameModel model = launch();
        EXPECT_FALSE(model.LoadGameData());
        EXPECT_EQ(log.count("Load game data fail!"), 1);
        model.InitByDefault();
        EXPECT_EQ(readText(folder.file("gamemodeldata.json")), c.bytes) << "untouched until the first saving change";

        model.SetSoundState(false);
        const std::vector<std::string> kept = keptBeside(c.keptAs);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(readText(kept[0]), c.bytes);
        GameModel next = launch();
        EXPECT_TRUE(next.LoadGameData());
        EXPECT_FALSE(next.SoundState());
    }
}

TEST_F(SaveStoreRecordStoreTest, ARecordThatFailedToReadIsKeptAsideBeforeItIsOverwritten) {
    GameModel first = launch();
    first.InitByDefault();
    first.SetMusicState(false);
    const std::string saved = readText(folder.file("gamemodeldata.json"));

    // The record on disk is good and only this one read fails, so the bytes kept aside must equal
    // what the first launch saved.
    files.failNext(Op::Read);
    GameModel model = launch();
    EXPECT_FALSE(model.LoadGameData());
    EXPECT_TRUE(log.contains("Load game data fail!"));
    model.InitByDefault();
    model.SetSoundState(false);
    const std::vector<std::string> kept = keptBeside("gamemodeldata.json.corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readText(kept[0]), saved);
}

TEST_F(SaveStoreRecordStoreTest, WhenTheInvalidRecordCannotBeMovedAsideNothingOverwritesIt) {
    const std::string invalid = R"({"currentLanguage": -3})";
    writeRecord(invalid);
    GameModel model = launch();
    EXPECT_FALSE(model.LoadGameData());
    model.InitByDefault();

    // With the rename failing, the save gives up and reports false rather than write over the old
    // record.
    files.failNext(Op::Rename);
    EXPECT_FALSE(model.SaveGameData());
    EXPECT_TRUE(log.contains("Save game data fail!"));
    EXPECT_EQ(readText(folder.file("gamemodeldata.json")), invalid);

    // The fault was set for one rename only, so this attempt gets through.
    EXPECT_TRUE(model.SaveGameData()) << "the next saving change tries again";
    EXPECT_EQ(keptBeside("gamemodeldata.json.invalid-").size(), 1u);
}

}  // namespace
}  // namespace bl
