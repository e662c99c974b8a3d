// The save store keeps one record per key whole: atomic writes, reported failures, unreadable files kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/save/SaveStore.h"
#include "platform/headless/FaultyFileSystem.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TemporaryFolder.h"
#include "support/FileText.h"

namespace bl {
namespace {
namespace fs = std::filesystem;
using Op = FaultyFileSystem::Operation;

// Drives a SaveStore over a real temporary folder and checks both what it returns and which files
// lie there afterwards. The fixture sets a file system that can be told to fail an operation
// between store and disk, and fixes the time stamp so that names of kept copies can be written out
// in full. The usual path is to put a record in place, by hand or through save, provoke a failure
// or refusal, then read the folder directly. A good record that is replaced becomes the .bak file,
// while an unreadable or handed-back one moves to a stamped name first.
const std::string oldRecord = R"({"currentRoom":"WorkshopRoom","roomTriggers":{"OpenLattice":true}})";
const std::string newRecord = R"({"currentRoom":"CourtyardRoom","roomTriggers":{"OpenLattice":true,"A":false}})";

// Sorted because a directory iterator gives its entries in no fixed order, and the tests compare
// the whole list. An exact match also proves that no temporary file was left behind.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SaveStoreTest : public ::testing::Test {
protected:
    SaveStoreTest() {
        store.setStamp([] { return std::string("20260115-120000"); });
    }
    std::string recordPath() const { return folder.file("gamemodeldata.json"); }

    // The order of these three matters: the store is built from the folder's path and a pointer to
    // the file system, so both must be declared before it, and they then also outlive it.
    TemporaryFolder folder{"save-test"};
    FaultyFileSystem files;
    SaveStore store{folder.path(), &files};
};

TEST_F(SaveStoreTest, ARecordReadsBackByteForByteWithItsKeyOrder) {
    EXPECT_FALSE(store.hasKey("gamemodeldata"));
    SaveStatus saved = store.save("gamemodeldata", newRecord);
    ASSERT_TRUE(saved) << saved.error;
    EXPECT_TRUE(store.hasKey("gamemodeldata"));
    LoadResult loaded = store.load("gamemodeldata");
    ASSERT_TRUE(loaded) << loaded.error;
    // In newRecord the trigger "OpenLattice" stands before "A", so a store that parsed the text
    // and wrote it out with sorted keys would fail here.
    EXPECT_EQ(loaded.record, newRecord);
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"gamemodeldata.json"});
}

TEST_F(SaveStoreTest, AMissingFolderIsCreatedOnTheFirstSave) {
    SaveStore nested(folder.file("a/b"), &files);
    ASSERT_TRUE(nested.save("k", oldRecord));
    EXPECT_EQ(readText(folder.file("a/b/k.json")), oldRecord);
}

TEST_F(SaveStoreTest, AFailedWriteOrRenameLeavesThePreviousRecordWholeAndNoTemporaryFile) {
    // Each round starts with a good save, so the failure that follows always has a previous record
    // to endanger. In the MakeFolder round the folder already exists, and the save is still
    // expected to fail, so save has to ask for the folder each time.
    for (Op failing : {Op::Write, Op::Rename, Op::MakeFolder}) {
        ASSERT_TRUE(store.save("gamemodeldata", oldRecord));
        // Armed only after the good save, so that the failure strikes the second one.
        files.failNext(failing);
        SaveStatus status = store.save("gamemodeldata", newRecord);
        EXPECT_FALSE(status);
        EXPECT_NE(status.error, "");
        EXPECT_EQ(readText(recordPath()), oldRecord);
        for (const std::string& name : filesIn(folder.path()))
            EXPECT_TRUE(name == "gamemodeldata.json" || name == "gamemodeldata.json.bak") << name;
        EXPECT_EQ(store.load("gamemodeldata").record, oldRecord);
    }
}

TEST_F(SaveStoreTest, AFolderThatCannotBeWrittenIsReported) {
    // A plain file stands where the parent folder should be, so the disk itself refuses to create
    // the folder and no injected failure is needed.
    writeText(folder.file("plainfile"), "x");
    SaveStore blocked(folder.file("plainfile/saves"), &files);
    SaveStatus status = blocked.save("gamemodeldata", oldRecord);
    EXPECT_FALSE(status);
    EXPECT_NE(status.error.find("plainfile/saves"), std::string::npos) << status.error;
}

TEST_F(SaveStoreTest, UnreadableFilesAreReportedNeverHalfRead) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each text is unreadable in its own way. The list and the 42 are valid JSON but not an
    // object, and the trailing case is a whole record plus one brace. In the UTF-8 case the byte
    // C3 opens a two-byte character, but 28 is a plain "(" and cannot finish it.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"cut short", oldRecord.substr(0, oldRecord.size() / 2)},
        {"a list", "[1, 2]"},
        {"a single value", "42"},
        {"trailing bytes", oldRecord + "}"},
        {"broken UTF-8", "{\"currentRoom\":\"\xC3\x28\"}"},
        {"too deep", std::string(200, '[')},
    };
    for (const Case& c : cases) {
        writeText(recordPath(), c.bytes);
        // A new store for each case, so nothing remembered from the previous file can colour the
        // result.
        SaveStore fresh(folder.path(), &files);
        // hasKey tells only that a file is there, not that it can be read; a caller has to load to
        // learn that.
        EXPECT_TRUE(fresh.hasKey("gamemodeldata")) << c.what;
        LoadResult loaded = fresh.load("gamemodeldata");
        EXPECT_FALSE(loaded) << c.what;
        EXPECT_EQ(loaded.record, "") << c.what;
        EXPECT_NE(loaded.error.find("gamemodeldata.json"), std::string::npos) << c.what << ": " << loaded.error;
    }
}

TEST_F(SaveStoreTest, ASaveFolderEntryThatIsNotAFileIsReported) {
    fs::create_directory(recordPath());
    LoadResult loaded = store.load("gamemodeldata");
    EXPECT_FALSE(loaded);
    EXPECT_NE(loaded.error.find("folder"), std::string::npos) << loaded.error;
}

TEST_F(SaveStoreTest, ACorruptRecordIsKeptBesideTheNextSave) {
    writeText(recordPath(), "{\"currentRoom\":");
    EXPECT_FALSE(store.load("gamemodeldata"));
    ASSERT_TRUE(store.save("gamemodeldata", newRecord));
    // There is no .bak in the list: a corrupt file must not pass for a backup of a good record.
    EXPECT_EQ(filesIn(folder.path()),
              (std::vector<std::string>{"gamemodeldata.json", "gamemodeldata.json.corrupt-20260115-120000"}));
    EXPECT_EQ(readText(folder.file("gamemodeldata.json.corrupt-20260115-120000")), "{\"currentRoom\":");
    EXPECT_EQ(readText(recordPath()), newRecord);
}

TEST_F(SaveStoreTest, ACorruptRecordIsKeptEvenWhenSavedOverWithoutLoadingFirst) {
    writeText(recordPath(), "garbage");
    // No load has gone before, so save has to examine the file on disk itself before replacing it.
    ASSERT_TRUE(store.save("gamemodeldata", newRecord));
    EXPECT_EQ(readText(folder.file("gamemodeldata.json.corrupt-20260115-120000")), "garbage");
}

TEST_F(SaveStoreTest, EveryCorruptCopyGetsANameOfItsOwn) {
    for (int round = 0; round < 2; ++round) {
        // The second store did not make the first copy, and both use the same stamp, so the name
        // clash has to be noticed in the folder. Round 0 takes the plain stamped name and round 1
        // gets the suffix -2; without it the second copy would replace the first.
        SaveStore fresh(folder.path(), &files);
        fresh.setStamp([] { return std::string("20260115-120000"); });
        writeText(recordPath(), "garbage " + std::to_string(round));
        ASSERT_TRUE(fresh.save("gamemodeldata", newRecord));
    }
    EXPECT_EQ(readText(folder.file("gamemodeldata.json.corrupt-20260115-120000")), "garbage 0");
    EXPECT_EQ(readText(folder.file("gamemodeldata.json.corrupt-20260115-120000-2")), "garbage 1");
}

TEST(SaveStoreStampTest, AKeptCopyIsStampedWithTheDevicesLocalTime) {
    HeadlessSettings settings;
    settings.startTime = {2026, 1, 15, 9, 5, 3};
    HeadlessRunner runner(settings);  // its platform's clock is the device's
    TemporaryFolder folder("save-test");
    // This store gets no setStamp, so it uses its default stamp. No frame is run, so the clock
    // still shows the start time, and 9:05:03 becomes 090503 with each part padded to two digits.
    SaveStore store(folder.path());
    writeText(folder.file("gamemodeldata.json"), "garbage");
    ASSERT_TRUE(store.save("gamemodeldata", newRecord));
    EXPECT_EQ(readText(folder.file("gamemodeldata.json.corrupt-20260115-090503")), "garbage");
}

TEST_F(SaveStoreTest, AFailedReadIsReportedAndTheFileIsKeptBeforeItIsSavedOver) {
    writeText(recordPath(), oldRecord);
    files.failNext(Op::Read);
    LoadResult loaded = store.load("gamemodeldata");
    EXPECT_FALSE(loaded);
    EXPECT_NE(loaded.error.find("injected read failure"), std::string::npos);
    // The file is sound and can be read again by now, yet it is expected under the corrupt name
    // and not as .bak. The failed load therefore has to be remembered until the save.
    ASSERT_TRUE(store.save("gamemodeldata", newRecord));
    EXPECT_EQ(readText(folder.file("gamemodeldata.json.corrupt-20260115-120000")), oldRecord);
}

TEST_F(SaveStoreTest, AnUnreadableRecordThatCannotBeMovedAsideIsNotOverwritten) {
    writeText(recordPath(), "garbage");
    // The first rename of this save is the one that would move the garbage aside. When it fails
    // the save has to stop, because going on would destroy the only copy.
    files.failNext(Op::Rename);
    EXPECT_FALSE(store.save("gamemodeldata", newRecord));
    EXPECT_EQ(readText(recordPath()), "garbage");
}

TEST_F(SaveStoreTest, ARecordTheCallerCannotUseIsKeptBesideTheNextSave) {
    writeText(recordPath(), oldRecord);
    ASSERT_TRUE(store.load("gamemodeldata"));
    // This only marks the key. The file is sound JSON, so the store could not know by itself that
    // the caller has no use for it.
    store.keepAside("gamemodeldata");
    EXPECT_EQ(readText(recordPath()), oldRecord) << "untouched until the next save";

    ASSERT_TRUE(store.save("gamemodeldata", newRecord));
    EXPECT_EQ(filesIn(folder.path()),
              (std::vector<std::string>{"gamemodeldata.json", "gamemodeldata.json.invalid-20260115-120000"}));
    EXPECT_EQ(readText(folder.file("gamemodeldata.json.invalid-20260115-120000")), oldRecord);
    // The save above used up the mark, so this one treats the record on disk as an ordinary good
    // one.
    ASSERT_TRUE(store.save("gamemodeldata", oldRecord));
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"gamemodeldata.json", "gamemodeldata.json.bak",
                                                                "gamemodeldata.json.invalid-20260115-120000"}))
        << "the new record is the store's own: it becomes the backup, it is not kept aside";
}

TEST_F(SaveStoreTest, ARecordHandedBackThatCannotBeMovedAsideIsNotOverwrittenAndTriedAgain) {
    writeText(recordPath(), oldRecord);
    ASSERT_TRUE(store.load("gamemodeldata"));
    store.keepAside("gamemodeldata");
    files.failNext(Op::Rename);
    SaveStatus status = store.save("gamemodeldata", newRecord);
    EXPECT_FALSE(status);
    EXPECT_NE(status.error.find("the invalid record could not be kept aside"), std::string::npos) << status.error;
    EXPECT_EQ(readText(recordPath()), oldRecord);

    // The mark outlives the failed save, so the retry still moves the old record to the invalid
    // name and does not turn it into the backup.
    ASSERT_TRUE(store.save("gamemodeldata", newRecord));
    EXPECT_EQ(readText(folder.file("gamemodeldata.json.invalid-20260115-120000")), oldRecord);
}

TEST_F(SaveStoreTest, HandingBackAKeyWithNoFileKeepsNothing) {
    // A mark without a file must not make the next save fail for want of something to move.
    store.keepAside("gamemodeldata");
    ASSERT_TRUE(store.save("gamemodeldata", newRecord));
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"gamemodeldata.json"});
}

TEST_F(SaveStoreTest, AnInvalidRecordIsRefusedBeforeAnythingIsWritten) {
    ASSERT_TRUE(store.save("gamemodeldata", oldRecord));
    SaveStatus status = store.save("gamemodeldata", "{\"half\":");
    EXPECT_FALSE(status);
    EXPECT_EQ(readText(recordPath()), oldRecord);
}

TEST_F(SaveStoreTest, KeysCannotLeaveTheFolder) {
    for (const char* key : {"gamemodeldata", "Slot_2", "a-b", "X"}) EXPECT_TRUE(SaveStore::isValidKey(key)) << key;
    const std::string tooLong(65, 'a');
    // These cover an empty key, dots, both kinds of slash, a space, a letter outside ASCII and a
    // length of 65, each refused by every entry point and not just by isValidKey.
    for (std::string key : {std::string(), std::string(".."), std::string("../escape"), std::string("a/b"),
                            std::string("a.b"), std::string("a b"), std::string("a\\b"), std::string("é"), tooLong}) {
        EXPECT_FALSE(SaveStore::isValidKey(key)) << key;
        EXPECT_FALSE(store.hasKey(key)) << key;
        SaveStatus saved = store.save(key, oldRecord);
        EXPECT_NE(saved.error.find("invalid save key"), std::string::npos) << key;
        EXPECT_FALSE(store.load(key)) << key;
    }
    EXPECT_TRUE(filesIn(folder.path()).empty());
    // "../escape" would land one level above the save folder, where the listing of the folder
    // itself would not show it.
    EXPECT_FALSE(fs::exists(fs::path(folder.path()).parent_path() / "escape.json"));
}

TEST_F(SaveStoreTest, LoadingAKeyThatWasNeverSavedSaysSo) {
    LoadResult loaded = store.load("gamemodeldata");
    EXPECT_FALSE(loaded);
    EXPECT_NE(loaded.error.find("no saved record for gamemodeldata"), std::string::npos) << loaded.error;
}

}  // namespace
}  // namespace bl
