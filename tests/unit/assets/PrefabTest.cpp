// An object can be a copy of another asset ("prefab"), with its own name, placement and additions.
#include <gtest/gtest.h>

#include "AssetTestSupport.h"

namespace bl::test {
namespace {

// Builds assets out of other assets and checks what each copy inherits, replaces and adds. The
// constructor provides Props/Chair, whose parts carry a component and an inner reference, and the
// first tests copy it into rooms and tables. A later test changes objects deep inside a copy
// through "overrides". The table at the end lists prefabs that must fail, and its test compares
// the whole log, because a failure in an inner asset also fails the one that uses it.
class PrefabTest : public AssetTest {
protected:
    // The tag and the position of 9, 9, 9 are far from the defaults, so an inherited value cannot
    // be mistaken for an unset one. The target "Seat" is relative to the chair's own root. The
    // lamp sits on the seat, leaving the root free to gain one of its own.
    PrefabTest() {
        addAsset("Props/Chair", R"({"name": "Chair", "tag": "Item", "position": [9, 9, 9],
            "components": [{"type": "TestWiring", "target": "Seat"}],
            "children": [{"name": "Seat", "components": [{"type": "TestLamp"}]}, {"name": "Legs"}]})");
    }
};

TEST_F(PrefabTest, EachUseIsACopyWithItsOwnOverridesAndAdditions) {
    // The second chair gives nothing but the prefab, so it keeps the name "Chair" and can be found
    // by it.
    addAsset("Rooms/Kitchen", R"({"children": [
        {"prefab": "Props/Chair", "name": "LeftChair", "position": [-1, 0, 0], "tag": "Place",
         "components": [{"type": "TestLamp", "lit": true}], "children": [{"name": "Cushion"}]},
        {"prefab": "Props/Chair"}]})");
    auto kitchen = store.load("Rooms/Kitchen");
    ASSERT_NE(kitchen, nullptr);
    const Node* left = kitchen->findChild("LeftChair");
    const Node* plain = kitchen->findChild("Chair");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(plain, nullptr);

    EXPECT_EQ(left->tag(), "Place");
    EXPECT_EQ(left->localPosition(), glm::vec3(-1, 0, 0));
    EXPECT_EQ(plain->tag(), "Item");  // what the prefab says, where nothing overrides it
    EXPECT_EQ(plain->localPosition(), glm::vec3(9, 9, 9));
    // Seat and Legs from the prefab, then the added Cushion.
    ASSERT_EQ(left->childCount(), 3u);
    EXPECT_EQ(left->child(0)->name(), "Seat");
    EXPECT_EQ(left->child(2)->name(), "Cushion");  // added after the prefab's own children
    // The prefab's TestWiring plus the TestLamp written beside "prefab".
    ASSERT_EQ(left->components().size(), 2u);
    EXPECT_TRUE(left->getComponent<Lamp>()->lit);
    EXPECT_EQ(plain->childCount(), 2u);
    // The lamp added to the left chair must not leak into its sibling. The seat's lamp does not
    // count, since the lookup covers only the object's own components.
    EXPECT_EQ(plain->getComponent<Lamp>(), nullptr);
}

TEST_F(PrefabTest, ReferencesInsideACopyPointAtThatCopyAndTheRoomCanReachIntoIt) {
    // The room's reference goes into a child that exists only once the prefab is copied, and it
    // uses the copy's new name, LeftChair, not the prefab's.
    addAsset("Rooms/Kitchen", R"({"components": [{"type": "TestWiring", "target": "LeftChair/Seat"}], "children": [
        {"prefab": "Props/Chair", "name": "LeftChair"}, {"prefab": "Props/Chair", "name": "RightChair"}]})");
    Node* kitchen = store.instantiate("Rooms/Kitchen", scene);
    ASSERT_NE(kitchen, nullptr);
    EXPECT_EQ(kitchen->getComponent<Wiring>()->target.get(), kitchen->findPath("LeftChair/Seat"));
    // Checks both chairs, so a handle left on the template or crossed to the other copy fails for
    // at least one of them.
    for (const char* chair : {"LeftChair", "RightChair"})
        EXPECT_EQ(kitchen->findPath(chair)->getComponent<Wiring>()->target.get(),
                  kitchen->findPath(std::string(chair) + "/Seat"));
}

TEST_F(PrefabTest, PrefabsNestAndTheRootOfAnAssetMayItselfBeACopy) {
    addAsset("Props/Table", R"({"name": "Table", "children": [{"prefab": "Props/Chair"}]})");
    // The root sets only a scale. It therefore keeps the name "Table" from its prefab, where an
    // ordinary root without a name would be called after its asset, "BigTable".
    addAsset("Props/BigTable", R"({"prefab": "Props/Table", "scale": 2})");
    auto big = store.load("Props/BigTable");
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->name(), "Table");
    EXPECT_EQ(big->localScale(), glm::vec3(2));
    // The seat is reached through two prefab steps: BigTable copies Table, which in turn copies
    // Chair.
    EXPECT_NE(big->findPath("Chair/Seat"), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PrefabTest, OverridesChangeObjectsInsideACopyByPathAndKeepWhatTheyDoNotName) {
    // The door's position and the panel's lit and brightness are the values to watch: the
    // overrides below replace only the brightness and must leave the other two as they are.
    addAsset("Props/Locker", R"({"name": "Locker", "children": [
        {"name": "Door", "position": [0, 1, 0], "children": [
            {"name": "Panel", "components": [{"type": "TestLamp", "lit": true, "brightness": 0.25}]}]}]})");
    // Override keys are paths from the copy's root without its name, so "Door/Panel" and not
    // "RedLocker/Door/Panel". A component listed in an override changes the one already there; it
    // does not add a second.
    addAsset("Rooms/Hall", R"({"children": [
        {"prefab": "Props/Locker", "name": "RedLocker", "overrides": {
            "Door": {"rotation": [0, 90, 0]},
            "Door/Panel": {"active": false, "components": [{"type": "TestLamp", "brightness": 0.75}]}}},
        {"prefab": "Props/Locker", "name": "PlainLocker"}]})");
    auto hall = store.load("Rooms/Hall");
    ASSERT_NE(hall, nullptr);
    const Node* door = hall->findPath("RedLocker/Door");
    EXPECT_EQ(door->localPosition(), glm::vec3(0, 1, 0)) << "what the override leaves out stays";
    EXPECT_NEAR(door->localEulerAngles().y, 90.0f, 1e-4f);
    const Node* panel = hall->findPath("RedLocker/Door/Panel");
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FLOAT_EQ(panel->getComponent<Lamp>()->brightness, 0.75f);
    EXPECT_TRUE(panel->getComponent<Lamp>()->lit) << "a field the override does not name keeps the prefab's value";
    // The second locker comes from the same prefab, so it shows that the overrides changed one
    // copy and not the shared template.
    const Node* plain = hall->findPath("PlainLocker/Door/Panel");
    EXPECT_TRUE(plain->activeSelf());
    EXPECT_FLOAT_EQ(plain->getComponent<Lamp>()->brightness, 0.25f);
    EXPECT_TRUE(log.lines().empty());
}

// One failing set of assets with the complete log it must produce. The lines are in the order they
// are logged, so the innermost asset's error comes before that of the asset using it.
struct BadPrefab {
    const char* problem;
    std::vector<std::pair<std::string, std::string>> assets;  // the first one is loaded
    std::vector<std::string> expectedLines;
};

// In the two-asset cycle, loading Rooms/A needs Props/B, which asks for Rooms/A while that is
// still being loaded. Props/B fails with the whole chain in its message, and then Rooms/A fails
// because its prefab could not be loaded, which makes two lines. A prefab of itself is caught
// within one asset and gives one. A prefab that cannot be found follows the same pattern as the
// cycle, with a "not found" line first.
const std::vector<BadPrefab> kBadPrefabs = {
    {"a prefab of itself",
     {{"Props/Loop", R"({"name": "Loop", "children": [{"prefab": "Props/Loop"}]})"}},
     {R"(Asset "Props/Loop" is malformed: object "Loop/children[0]": prefab "Props/Loop" makes a cycle: Props/Loop -> Props/Loop)"}},
    {"a cycle through another asset",
     {{"Rooms/A", R"({"name": "A", "children": [{"name": "X", "prefab": "Props/B"}]})"},
      {"Props/B", R"({"name": "B", "children": [{"name": "Y", "prefab": "Rooms/A"}]})"}},
     {R"(Asset "Props/B" is malformed: object "B/Y": prefab "Rooms/A" makes a cycle: Rooms/A -> Props/B -> Rooms/A)",
      R"(Asset "Rooms/A" is malformed: object "A/X": prefab "Props/B" could not be loaded)"}},
    {"a missing prefab",
     {{"Rooms/A", R"({"name": "A", "children": [{"name": "X", "prefab": "Props/Gone"}]})"}},
     {R"(Asset "Props/Gone" not found: memory:Props/Gone.json)",
      R"(Asset "Rooms/A" is malformed: object "A/X": prefab "Props/Gone" could not be loaded)"}},
    {"an override of an object the prefab lacks",
     {{"Rooms/A",
       R"({"name": "A", "children": [{"name": "X", "prefab": "Props/Stool", "overrides": {"Arm": {"active": false}}}]})"},
      {"Props/Stool", R"({"name": "Stool", "children": [{"name": "Legs"}]})"}},
     {R"(Asset "Rooms/A" is malformed: object "A/X", override "Arm": the prefab has no object there)"}},
    {"an override of a component the object lacks",
     {{"Rooms/A",
       R"({"name": "A", "children": [{"name": "X", "prefab": "Props/Stool", "overrides": {"Legs": {"components": [{"type": "TestLamp", "lit": true}]}}}]})"},
      {"Props/Stool", R"({"name": "Stool", "children": [{"name": "Legs"}]})"}},
     {R"(Asset "Rooms/A" is malformed: object "A/X/Legs", components[0]: the prefab's object has no "TestLamp" to change)"}},
    {"overrides without a prefab",
     {{"Rooms/A", R"({"name": "A", "children": [{"name": "X", "overrides": {}}]})"}},
     {R"(Asset "Rooms/A" is malformed: object "A/X": "overrides" need a "prefab")"}},
    {"a prefab path outside the assets",
     {{"Rooms/A", R"({"name": "A", "children": [{"name": "X", "prefab": "../secret"}]})"}},
     {R"(Asset "Rooms/A" is malformed: object "A/X": prefab path "../secret" is not allowed: ".." is not allowed)"}},
};

class BadPrefabTest : public AssetTest, public ::testing::WithParamInterface<BadPrefab> {};

TEST_P(BadPrefabTest, FailsTheAssetThatUsesItAndIsReportedOnce) {
    // All assets of the case go in before the load, since loading the first one pulls in the
    // others.
    for (auto& [path, json] : GetParam().assets) addAsset(path, json);
    const std::string& loaded = GetParam().assets.front().first;
    EXPECT_EQ(store.load(loaded), nullptr);
    // The repeated load must fail without logging again, or the comparison below would see extra
    // lines.
    EXPECT_EQ(store.load(loaded), nullptr);
    std::vector<std::string> lines;
    for (auto& line : log.lines()) lines.push_back(line.text);
    // Comparing whole lists checks the number and order of lines as well as their text.
    EXPECT_EQ(lines, GetParam().expectedLines);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BadPrefabTest, ::testing::ValuesIn(kBadPrefabs),
                         [](const auto& info) { return testName(info.param.problem); });

}  // namespace
}  // namespace bl::test
