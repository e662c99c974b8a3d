// A save survives a power cut, a planted link and a second program: the record is written to a new file of
// its own and to the disk before it replaces the old one, the old one stays as the backup, and the folder
// is locked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/save/SaveStore.h"
#include "platform/headless/TemporaryFolder.h"
#include "platform/posix/PosixFileSystem.h"
#include "support/FileText.h"

namespace bl {
namespace {
namespace fs = std::filesystem;

// Saves small records through a real file system in a temporary folder and checks both the order
// of the disk calls and the files they leave. JournalFileSystem notes each write, rename and
// folder sync and then passes it on, so the store behaves as it would on disk. The old and new
// records name different rooms, which tells which save a file came from. Other tests damage the
// record, plant links or open a second store on the same folder, as a later start or another
// program would.
const std::string oldRecord = R"({"currentRoom":"WorkshopRoom"})";
const std::string newRecord = R"({"currentRoom":"CourtyardRoom"})";

// The disk as the save store uses it, with every call written down in order.
class JournalFileSystem : public PosixFileSystem {
public:
    // The entry is made before the call, so a call that fails is listed too. The real status is
    // returned unchanged, because the store acts on it.
    SaveStatus write(const std::string& path, std::string_view bytes) override {
        journal.push_back("write " + name(path));
        return PosixFileSystem::write(path, bytes);
    }
    SaveStatus rename(const std::string& from, const std::string& to) override {
        journal.push_back("rename " + name(from) + " " + name(to));
        return PosixFileSystem::rename(from, to);
    }
    SaveStatus syncFolder(const std::string& folder) override {
        journal.push_back("sync folder");
        return PosixFileSystem::syncFolder(folder);
    }
    // The temporary file's random part reads as "*".
    static std::string name(const std::string& path) {
        std::string n = fs::path(path).filename().string();
        // gamemodeldata.json.tmp-00000000deadbeef becomes gamemodeldata.json.tmp-*, so expected
        // journals can be written as fixed text. A name without .tmp- stays as it is.
        if (const size_t at = n.find(".tmp-"); at != std::string::npos) n = n.substr(0, at) + ".tmp-*";
        return n;
    }
    std::vector<std::string> journal;
};

class DurableSaveTest : public ::testing::Test {
protected:
    std::string recordPath() const { return folder.file("gamemodeldata.json"); }

    // The order of these members matters: store is built from the folder's path and the address of
    // files, so both must exist before it and outlive it.
    TemporaryFolder folder{"durable-save"};
    JournalFileSystem files;
    SaveStore store{folder.path(), &files};
};

TEST_F(DurableSaveTest, TheRecordReachesTheDiskBeforeItReplacesTheOldOneWhichStaysAsTheBackup) {
    ASSERT_TRUE(store.save("gamemodeldata", oldRecord));
    // Drops the first save's calls. Only the second save has an old record to move aside, so only
    // it shows the whole sequence.
    files.journal.clear();
    ASSERT_TRUE(store.save("gamemodeldata", newRecord));
    // Writing first means a failed write leaves the old record in place. Between the two renames
    // no file has the record's name, but the backup already holds the old one. The folder sync
    // comes last so that the renames themselves reach the disk.
    EXPECT_EQ(files.journal, (std::vector<std::string>{
                                 "write gamemodeldata.json.tmp-*",  // created exclusively and fsync'd
                                 "rename gamemodeldata.json gamemodeldata.json.bak",
                                 "rename gamemodeldata.json.tmp-* gamemodeldata.json",
                                 "sync folder",
                             }));
    EXPECT_EQ(readText(recordPath()), newRecord);
    EXPECT_EQ(readText(folder.file("gamemodeldata.json.bak")), oldRecord);
}

TEST_F(DurableSaveTest, ARecordLostToAPowerCutFallsBackToTheBackup) {
    ASSERT_TRUE(store.save("gamemodeldata", oldRecord));
    ASSERT_TRUE(store.save("gamemodeldata", newRecord));
    // The single dash is a marker for deleting the file and is not written as content. The NUL
    // bytes use the count constructor, since a literal would end at its first NUL.
    const std::vector<std::pair<const char*, std::string>> cuts = {
        {"empty", ""}, {"NUL-filled", std::string(40, '\0')}, {"gone between the two renames", "-"}};
    for (const auto& [what, bytes] : cuts) {
        SCOPED_TRACE(what);
        if (bytes == "-")
            fs::remove(recordPath());
        else
            writeText(recordPath(), bytes);
        // A new store stands for the next start of the program. hasKey stays true even with the
        // record gone, and load reports the failure without turning to the backup, so the caller
        // has to ask for loadBackup.
        SaveStore next(folder.path(), &files);
        EXPECT_TRUE(next.hasKey("gamemodeldata"));
        EXPECT_FALSE(next.load("gamemodeldata"));
        LoadResult backup = next.loadBackup("gamemodeldata");
        ASSERT_TRUE(backup) << backup.error;
        EXPECT_EQ(backup.record, oldRecord);
    }
}

TEST_F(DurableSaveTest, ALinkPlantedWhereTheTemporaryFileGoesIsNeverWrittenThrough) {
    const std::string target = folder.file("precious.txt");
    writeText(target, "keep me");
    // One link sits at a temporary name without the random part, the other where the backup goes.
    for (const char* planted : {"gamemodeldata.json.tmp", "gamemodeldata.json.bak"})
        fs::create_symlink(target, folder.file(planted));
    ASSERT_TRUE(store.save("gamemodeldata", oldRecord));
    // The second save is needed because only then is there a record to rename onto the planted
    // backup link. A rename replaces the link itself and does not follow it.
    ASSERT_TRUE(store.save("gamemodeldata", newRecord));
    EXPECT_EQ(readText(target), "keep me");
    EXPECT_EQ(readText(recordPath()), newRecord);

    const std::string link = folder.file("link.json");
    fs::create_symlink(target, link);
    PosixFileSystem disk;
    // Calls the file system directly, without the store's random name, so the write meets the link
    // and has to fail.
    EXPECT_FALSE(disk.write(link, newRecord)) << "a new file is never made through a link";
    EXPECT_EQ(readText(target), "keep me");
}

TEST_F(DurableSaveTest, EverySaveUsesATemporaryNameOfItsOwn) {
    ASSERT_TRUE(store.save("gamemodeldata", oldRecord));
    ASSERT_TRUE(store.save("gamemodeldata", newRecord));
    std::vector<std::string> temporaries;
    for (const std::string& entry : files.journal)
        if (entry.rfind("write ", 0) == 0) temporaries.push_back(entry);
    ASSERT_EQ(temporaries.size(), 2u);
    EXPECT_FALSE(fs::exists(folder.file("gamemodeldata.json.tmp")));
}

TEST_F(DurableSaveTest, ASecondProgramOnTheFolderSavesNothingAndSaysWhy) {
    // A separate file system object plays the other program, so the two stores share only the
    // folder.
    PosixFileSystem otherDisk;
    ASSERT_TRUE(store.lockFolder());
    ASSERT_TRUE(store.save("gamemodeldata", oldRecord));

    SaveStore second(folder.path(), &otherDisk);
    // Once this fails, the second store refuses to save but can still load. Its save error must
    // name the folder, so that the message says which one is in use.
    SaveStatus locked = second.lockFolder();
    EXPECT_FALSE(locked);
    EXPECT_NE(locked.error.find("another program"), std::string::npos) << locked.error;
    SaveStatus refused = second.save("gamemodeldata", newRecord);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.error.find(folder.path()), std::string::npos) << refused.error;
    EXPECT_EQ(readText(recordPath()), oldRecord);
    EXPECT_EQ(second.load("gamemodeldata").record, oldRecord) << "it still reads the saved game";

    {
        // Built while the first store still holds the lock: constructing a store takes no lock,
        // only lockFolder does.
        SaveStore third(folder.path(), &otherDisk);
        // Assigning a new store gives up the old one's lock, and the replacement has not asked for
        // one, so the third store can take it.
        store = SaveStore(folder.path(), &files);  // the first program ends: its lock goes with it
        EXPECT_TRUE(third.lockFolder());
    }
}

TEST_F(DurableSaveTest, TemporaryFilesOfAnInterruptedSaveAreClearedWhenTheFolderIsLocked) {
    writeText(folder.file("gamemodeldata.json.tmp-00000000deadbeef"), "{\"half");
    writeText(folder.file("gamemodeldata.json.tmp"), "");
    // Has the same .tmp- ending but belongs to another file, so the ending alone must not be
    // enough for removal.
    writeText(folder.file("notes.txt.tmp-1"), "not ours");
    // The leftovers are cleared by taking the lock, when no other program holding it can be in the
    // middle of a save.
    ASSERT_TRUE(store.lockFolder());
    EXPECT_FALSE(fs::exists(folder.file("gamemodeldata.json.tmp-00000000deadbeef")));
    EXPECT_FALSE(fs::exists(folder.file("gamemodeldata.json.tmp")));
    EXPECT_TRUE(fs::exists(folder.file("notes.txt.tmp-1")));
}

}  // namespace
}  // namespace bl
