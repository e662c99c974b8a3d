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

TEST(SaveFolderTest, APreparedSaveIsCopiedIntoTheEmptiedFolderAndTheFixtureIsNotUsedItself) {
    TemporaryFolder root("save-folder");
    const fs::path prepared = fs::path(root.path()) / "prepared";
    const fs::path run = fs::path(root.path()) / "run";
    fs::create_directories(prepared);
    fs::create_directories(run);
    writeText((prepared / "gamemodeldata.json").string(), "{\"freeToolPoints\": 9}");
    writeText((run / "stale.json").string(), "{}");

    const SaveFolder saves(run.string(), true, prepared.string());
    ASSERT_EQ(saves.problem(), "");
    EXPECT_FALSE(fs::exists(run / "stale.json"));
    EXPECT_EQ(readText((run / "gamemodeldata.json").string()), "{\"freeToolPoints\": 9}");
    EXPECT_EQ(saves.path(), run.string());
}

TEST(SaveFolderTest, AMissingPreparedSaveIsAClearProblem) {
    TemporaryFolder root("save-folder");
    const SaveFolder saves(std::nullopt, false, (fs::path(root.path()) / "nowhere").string());
    EXPECT_NE(saves.problem().find("--save-from"), std::string::npos) << saves.problem();
}

TEST(SaveFolderTest, TheCommandLineTakesAPreparedSave) {
    const auto result = CommandLine::parse({"script", "a.play", "--save-from", "tests/fixtures/x"}, "/assets");
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.options.saveFrom.value_or(""), "tests/fixtures/x");
    EXPECT_FALSE(CommandLine::parse({"script", "a.play", "--save-from"}, "/assets").ok());
}

}  // namespace
}  // namespace bl
