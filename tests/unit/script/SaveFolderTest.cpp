// A run's save folder: emptied with --fresh-save, then filled from a prepared save with --save-from.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/CommandLine.h"
#include "app/SaveFolder.h"
#include "platform/headless/TemporaryFolder.h"
#include "support/FileText.h"

namespace bl {
namespace {
namespace fs = std::filesystem;

// Lays out real folders under a TemporaryFolder, builds a SaveFolder over them, then checks
// problem() and what is left on disk. The constructor takes the run's folder, whether to empty it
// first, and optionally a prepared folder to copy from. Failures come back as text in problem(),
// which is empty on success, so it is checked before the files are. The last test covers the
// command-line option that names the prepared folder.
TEST(SaveFolderTest, APreparedSaveIsCopiedIntoTheEmptiedFolderAndTheFixtureIsNotUsedItself) {
    TemporaryFolder root("save-folder");
    const fs::path prepared = fs::path(root.path()) / "prepared";
    const fs::path run = fs::path(root.path()) / "run";
    fs::create_directories(prepared);
    fs::create_directories(run);
    writeText((prepared / "gamemodeldata.json").string(), "{\"freeToolPoints\": 9}");
    // A leftover that the prepared folder lacks: copying alone would leave it in place, so its
    // absence later shows that the folder was emptied.
    writeText((run / "gamemodeldata.json.corrupt-20260101-000000").string(), "{}");

    const SaveFolder saves(run.string(), true, prepared.string());
    ASSERT_EQ(saves.problem(), "");
    EXPECT_FALSE(fs::exists(run / "gamemodeldata.json.corrupt-20260101-000000"));
    EXPECT_EQ(readText((run / "gamemodeldata.json").string()), "{\"freeToolPoints\": 9}");
    // The run keeps its own folder, so what it saves later does not land in the prepared one.
    EXPECT_EQ(saves.path(), run.string());
}

TEST(SaveFolderTest, AFreshSaveEmptiesOnlyTheGamesOwnFilesAndRefusesAnyOtherFolder) {
    TemporaryFolder root("save-folder");
    const fs::path run = fs::path(root.path()) / "run";
    fs::create_directories(run);
    // Besides the plain names, the files recognised as the game's own include ones with endings
    // such as .bak, .tmp, .tmp-<digits> and .invalid-<stamp>-<number>.
    const char* own[] = {"gamemodeldata.json",
                         "gamemodeldata.json.bak",
                         "gamemodeldata.json.tmp",
                         "gamemodeldata.json.tmp-0123456789abcdef",
                         "gamemodeldata.json.invalid-20260101-000000-2",
                         "brasslock.lock",
                         "gameservice.json",
                         "gameservice.json.bak",
                         "consentanswer.json"};
    for (const char* name : own) writeText((run / name).string(), "x");
    const fs::path precious = fs::path(root.path()) / "precious.txt";
    writeText(precious.string(), "keep");
    // The link bears one of the game's own names, so it is removed rather than refused; its target
    // lies outside the run folder to show that removal does not follow it.
    fs::create_symlink(precious, run / "gamemodeldata.json.corrupt-20260101-000000");
    {
        // The inner scope ends this SaveFolder before the loop below deletes and rebuilds the same
        // folder.
        const SaveFolder saves(run.string(), true);
        EXPECT_EQ(saves.problem(), "");
        EXPECT_TRUE(fs::is_empty(run));
        EXPECT_EQ(readText(precious.string()), "keep") << "a link is removed, not what it points to";
    }

    struct Case {
        const char* what;
        const char* name;
        bool folder;
    };
    // The last row shows that a fitting name is not enough: gamemodeldata.json as a folder is
    // refused too.
    for (const Case& c :
         {Case{"a document", "thesis.odt", false}, Case{"a record of another key", "other.json", false},
          Case{"a folder", "Pictures", true}, Case{"a folder named like a record", "gamemodeldata.json", true}}) {
        SCOPED_TRACE(c.what);
        // Without this the foreign entry of the previous case would still be there and cause the
        // refusal by itself.
        fs::remove_all(run);
        fs::create_directories(run);
        // This file could be removed on its own. That it survives shows the whole folder is judged
        // before anything is deleted.
        writeText((run / "gamemodeldata.json.bak").string(), "x");
        if (c.folder)
            fs::create_directories(run / c.name / "inside");
        else
            writeText((run / c.name).string(), "mine");
        const SaveFolder saves(run.string(), true);
        EXPECT_NE(saves.problem().find(std::string("--fresh-save will not empty ") + run.string()), std::string::npos)
            << saves.problem();
        EXPECT_TRUE(fs::exists(run / c.name));
        EXPECT_TRUE(fs::exists(run / "gamemodeldata.json.bak")) << "nothing at all is removed";
    }
}

TEST(SaveFolderTest, AMissingPreparedSaveIsAClearProblem) {
    TemporaryFolder root("save-folder");
    // The path is never created, and no emptying is asked for, so the missing source is the one
    // thing to complain about.
    const SaveFolder saves(std::nullopt, false, (fs::path(root.path()) / "nowhere").string());
    EXPECT_NE(saves.problem().find("--save-from"), std::string::npos) << saves.problem();
}

TEST(SaveFolderTest, TheCommandLineTakesAPreparedSave) {
    const auto result = CommandLine::parse({"script", "a.play", "--save-from", "tests/fixtures/x"}, "/assets");
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.options.saveFrom.value_or(""), "tests/fixtures/x");
    // The option without a folder after it is an error, not an unset option.
    EXPECT_FALSE(CommandLine::parse({"script", "a.play", "--save-from"}, "/assets").ok());
}

}  // namespace
}  // namespace bl
