// Asset paths from data can never reach outside the assets folder.
#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "engine/assets/AssetPath.h"

namespace bl::test {
namespace {

// Checks which asset paths are accepted, first through assetPathProblem itself and then through
// the store calls that take a path. Each refused path must give the same reason in both places and
// yield no asset, JSON or text. Ordinary paths must give no problem at all, and the extension
// passed to readText is checked separately from the path.
struct PathCase {
    std::string path;
    std::string problem;
};

// The last entry gives its length, 9, because a plain C string would end at the NUL and become the
// ordinary path "Rooms/A".
const std::vector<PathCase> kRefusedPaths = {
    {"", "the path is empty"},
    {"/etc/passwd", "absolute paths are not allowed"},
    {"..", "\"..\" is not allowed"},
    {"Rooms/../../save", "\"..\" is not allowed"},
    {"Rooms\\WorkshopRoom", "backslashes are not allowed (use '/')"},
    {"C:/Rooms/WorkshopRoom", "':' is not allowed"},
    {"Rooms//WorkshopRoom", "empty path segments are not allowed"},
    {"Rooms/", "empty path segments are not allowed"},
    {"./Rooms/WorkshopRoom", "\".\" segments are not allowed"},
    {"Rooms/WorkshopRoom.json", "asset paths have no extension"},
    {std::string("Rooms/A\0B", 9), "NUL characters are not allowed"},
};

class RefusedPathTest : public AssetTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(RefusedPathTest, LoadsNothingAndSaysWhy) {
    files->add(GetParam().path + ".json", "{}");  // even where such a file exists
    EXPECT_EQ(assetPathProblem(GetParam().path), GetParam().problem);
    EXPECT_FALSE(store.exists(GetParam().path));
    EXPECT_EQ(store.load(GetParam().path), nullptr);
    EXPECT_EQ(store.loadJson(GetParam().path), nullptr);
    EXPECT_EQ(store.readText(GetParam().path), std::nullopt);
    // Several calls above may each log, so only the first line's text is fixed, not the number of
    // lines.
    ASSERT_GE(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "Asset path \"" + GetParam().path + "\" is not allowed: " + GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Paths, RefusedPathTest, ::testing::ValuesIn(kRefusedPaths));

TEST(AssetPathTest, OrdinaryPathsAreAllowed) {
    // A dot is allowed in a folder name, as in a.b/c, but not as an extension on the last segment.
    // The third path contains a Cyrillic letter that looks like a Latin C, so retyping it would
    // lose the non-ASCII case.
    for (const char* path : {"Rooms/WorkshopRoom", "ItemButton", "Items/HoldingСard", "Hints/Tutorial Hint", "a.b/c"})
        EXPECT_EQ(assetPathProblem(path), std::nullopt) << path;
}

TEST(AssetPathTest, AReadOfTextAcceptsOnlyAPlainExtension) {
    LogCapture log;
    AssetStore store{std::make_unique<MemoryAssetSource>()};
    // The path itself is fine here; the climb out of the folder comes in through the extension.
    EXPECT_EQ(store.readText("Words/en", "/../x"), std::nullopt);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "Asset \"Words/en\": extension \"/../x\" is not allowed");
}

}  // namespace
}  // namespace bl::test
