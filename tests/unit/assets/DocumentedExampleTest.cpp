// The complete example in docs/assets.md loads with the engine's own component types, warning-free.
#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "support/FileText.h"

namespace bl::test {
namespace {

// The ```json block that follows the line naming the file in the document.
std::string jsonBlockAfter(const std::string& document, const std::string& fileLine) {
    const size_t named = document.find(fileLine);
    if (named == std::string::npos) return "";
    const size_t start = document.find("```json\n", named);
    // The opening marker is 8 characters long: three backticks, "json" and a newline. If it was
    // not found, start + 8 wraps round to a small offset, but the next line returns before end is
    // used.
    const size_t end = document.find("```", start + 8);
    if (start == std::string::npos || end == std::string::npos) return "";
    return document.substr(start + 8, end - start - 8);
}

TEST_F(AssetTest, TheDocumentedExampleLoadsWithTheEngineComponents) {
    registerEngineComponents();
    // Reads the document from the source tree, so rewording the line that names a file, or
    // changing the example's object names, fails this test.
    const std::string document = readText(std::string(BL_TESTS_DIR) + "/../docs/assets.md");
    const std::string chair = jsonBlockAfter(document, "`assets/Props/Chair.json`:");
    const std::string room = jsonBlockAfter(document, "`assets/Rooms/ExampleRoom.json`:");
    // An empty block means the file line or its fence was not found, which would otherwise show up
    // later as a puzzling load error.
    ASSERT_FALSE(chair.empty());
    ASSERT_FALSE(room.empty());
    addAsset("Props/Chair", chair);
    addAsset("Rooms/ExampleRoom", room);

    Node* instance = store.instantiate("Rooms/ExampleRoom", scene);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->name(), "ExampleRoom");
    EXPECT_NE(instance->findPath("i_R__Table/i_R__LeftChair/Seat"), nullptr);
    EXPECT_FALSE(instance->findPath("i_R__Table/i_R__RightChair")->activeSelf());
    // Each captured line becomes a failure with its text, warnings included.
    for (const auto& line : log.lines()) ADD_FAILURE() << line.text;
}

}  // namespace
}  // namespace bl::test
