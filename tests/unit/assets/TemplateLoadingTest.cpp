// An object-tree asset becomes a template once and is copied into the scene as often as needed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "AssetTestSupport.h"
#include "engine/assets/JsonAsset.h"
#include "engine/core/Euler.h"

namespace bl::test {
namespace {

// Loads object trees from JSON and checks both the template the store keeps and the copies put
// into a scene. The workshop asset here supplies names, transforms, references and bindings for
// most of the tests. Others go through field values, waking, caching and unloading, plain JSON and
// text, and finally a real folder on disk. Templates are shared and stay inert; only copies in a
// scene wake, and their references must point inside the copy itself.
constexpr const char* kWorkshop = R"({
  // comments are allowed
  "tag": "Room",
  "layer": 3,
  "components": [{"type": "TestWiring", "target": "Door/Handle", "lamp": "Lamps/Red",
                  "lamps": ["Lamps/Red", null, "Lamps/Green"], "lampParts": ["Lamps/Green", "Lamps/Red"],
                  "onSolved": {"target": "Lamps/Green", "component": "TestLamp", "method": "Switch", "argument": 5},
                  "onTap": [{"target": ".", "component": "TestLamp", "method": "Switch"}]},
                 {"type": "TestLamp"}],
  "children": [
    {"name": "Door", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2,
     "children": [{"name": "Handle", "tag": "Item", "scale": [1, 2, 3]}]},
    {"name": "Lamps", "active": false, "children": [
      {"name": "Red", "components": [{"type": "TestLamp", "lit": true}]},
      {"name": "Green", "components": [{"type": "TestLamp"}]}]},
    {"name": "Shelf"}
  ]
})";

// Direct children only, in order, so a single comparison covers their number, names and order.
std::vector<std::string> childNames(const Node& node) {
    std::vector<std::string> names;
    for (size_t i = 0; i < node.childCount(); ++i) names.push_back(node.child(i)->name());
    return names;
}

// Compares each axis to within 0.0001, since transforms may pick up rounding, above all when
// angles are converted.
void expectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TemplateLoadingTest : public AssetTest {
protected:
    TemplateLoadingTest() { addAsset("Rooms/WorkshopRoom", kWorkshop); }
};

TEST_F(TemplateLoadingTest, AnInstanceHasTheWrittenNamesTagsLayersActiveFlagsAndChildOrder) {
    Node* room = store.instantiate("Rooms/WorkshopRoom", scene);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->name(), "WorkshopRoom");  // the root is named after its asset unless it says otherwise
    EXPECT_EQ(room->tag(), "Room");
    EXPECT_EQ(room->layer(), 3);
    EXPECT_EQ(childNames(*room), (std::vector<std::string>{"Door", "Lamps", "Shelf"}));
    EXPECT_EQ(childNames(*room->findPath("Lamps")), (std::vector<std::string>{"Red", "Green"}));
    // An object that gives no tag gets "Untagged".
    EXPECT_EQ(room->findPath("Door")->tag(), "Untagged");
    EXPECT_EQ(room->findPath("Door/Handle")->tag(), "Item");
    EXPECT_FALSE(room->findPath("Lamps")->activeSelf());
    EXPECT_TRUE(room->findPath("Lamps/Red")->activeSelf());
    // Red is active itself but sits under the inactive Lamps, so the two flags differ.
    EXPECT_FALSE(room->findPath("Lamps/Red")->activeInHierarchy());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(TemplateLoadingTest, TransformsAreLocalWithEulerDegreesAndUniformOrPerAxisScale) {
    Node* room = store.instantiate("Rooms/WorkshopRoom", scene);
    Node* door = room->findPath("Door");
    expectNear(door->localPosition(), {1, 2, 3});
    expectNear(door->localEulerAngles(), {0, 90, 0});
    expectNear(door->localScale(), {2, 2, 2});
    Node* handle = room->findPath("Door/Handle");
    expectNear(handle->localScale(), {1, 2, 3});
    expectNear(handle->localPosition(), {0, 0, 0});
    // The door's uniform scale of 2 times the handle's 1, 2, 3 gives 2, 4, 6.
    expectNear(handle->lossyScale(), {2, 4, 6});
}

TEST_F(TemplateLoadingTest, ReferencesAndBindingsPointInsideEachCopy) {
    Node* first = store.instantiate("Rooms/WorkshopRoom", scene);
    Node* second = store.instantiate("Rooms/WorkshopRoom", scene);
    // Two copies are needed to catch crossed references: if the second room's binding reached the
    // first room's lamp, the second lamp's count would stay at 0.
    for (Node* room : {first, second}) {
        auto* wiring = room->getComponent<Wiring>();
        ASSERT_NE(wiring, nullptr);
        Node* red = room->findPath("Lamps/Red");
        Node* green = room->findPath("Lamps/Green");
        EXPECT_EQ(wiring->target.get(), room->findPath("Door/Handle"));
        EXPECT_EQ(wiring->lamp.get(), red->getComponent<Lamp>());
        ASSERT_EQ(wiring->lamps.size(), 3u);
        EXPECT_EQ(wiring->lamps[0].get(), red);
        // A null keeps its place in the list as an empty handle, so Green is still at index 2.
        EXPECT_TRUE(wiring->lamps[1].isNone());
        EXPECT_EQ(wiring->lamps[2].get(), green);
        ASSERT_EQ(wiring->lampParts.size(), 2u);
        // The asset lists lampParts as Green then Red, the reverse of the children, so this checks
        // that written order is kept.
        EXPECT_EQ(wiring->lampParts[0].get(), green->getComponent<Lamp>());

        // Green lies under the inactive Lamps object, and the call must reach it all the same.
        wiring->onSolved.invoke();
        // This binding gives no argument, so Switch adds 1 where onSolved adds its 5.
        wiring->onTap.invoke();
        EXPECT_EQ(green->getComponent<Lamp>()->switchedOn, 5);  // the fixed argument
        EXPECT_EQ(room->getComponent<Lamp>()->switchedOn, 1);   // "." is the asset's root
    }
}

TEST_F(TemplateLoadingTest, ComponentFieldsOfEveryKindAreRead) {
    // The level is written 4.0 on purpose: a number with a zero fraction is accepted as whole,
    // while 2.5 is refused.
    addAsset("Props/Lamp", R"({"components": [{"type": "TestLamp", "enabled": false, "lit": true, "level": 4.0,
        "brightness": 0.25, "label": "Лампа", "size": [1, 2], "offset": [1, 2, 3], "colour": "#ff000080",
        "codes": [1, -2], "weights": [0.5], "words": ["a", "b"], "mode": "Blink", "curve": {"keys": [0, 1]}}]})");
    addAsset("Props/PlainLamp", R"({"components": [{"type": "TestLamp", "colour": [0, 0.5, 1]}]})");
    // The pointer returned by load is gone after this statement. The lamp stays valid because the
    // store keeps the template until unloadUnused drops it.
    auto lamp = store.load("Props/Lamp")->getComponent<Lamp>();
    ASSERT_NE(lamp, nullptr);
    EXPECT_FALSE(lamp->enabled());
    EXPECT_TRUE(lamp->lit);
    EXPECT_EQ(lamp->level, 4);
    EXPECT_FLOAT_EQ(lamp->brightness, 0.25f);
    EXPECT_EQ(lamp->label, "Лампа");
    EXPECT_EQ(lamp->size, glm::vec2(1, 2));
    EXPECT_EQ(lamp->offset, glm::vec3(1, 2, 3));
    // The last pair of digits, 80 in hexadecimal, is 128, hence an alpha of 128/255 and not
    // exactly one half.
    EXPECT_EQ(lamp->colour, glm::vec4(1, 0, 0, 128.0f / 255.0f));
    EXPECT_EQ(lamp->codes, (std::vector<int>{1, -2}));
    EXPECT_EQ(lamp->weights, (std::vector<float>{0.5f}));
    EXPECT_EQ(lamp->words, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(lamp->mode, Lamp::Mode::Blink);
    // Both sides are parsed before comparing, so spacing in the kept text does not matter.
    EXPECT_EQ(nlohmann::json::parse(lamp->curve), nlohmann::json::parse(R"({"keys": [0, 1]})"));

    auto plain = store.load("Props/PlainLamp")->getComponent<Lamp>();
    EXPECT_TRUE(plain->enabled());
    EXPECT_EQ(plain->colour, glm::vec4(0, 0.5f, 1, 1));  // alpha 1 when left out
    EXPECT_EQ(plain->level, 7);                          // absent fields keep their defaults
    EXPECT_EQ(plain->label, "unset");
    EXPECT_EQ(plain->curve, "");
}

TEST_F(TemplateLoadingTest, TemplatesNeverRunBehavioursAndCopiesWakeInsideInstantiate) {
    auto room = store.load("Rooms/WorkshopRoom");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(Wiring::awakened, 0);
    // The asset holds one Wiring, so the count goes from 0 to 1, and it must do so before this
    // call returns, with no frame run in between.
    scene.instantiate(*room);
    EXPECT_EQ(Wiring::awakened, 1);
}

TEST_F(TemplateLoadingTest, TheFileIsParsedOnceAndTheSameTemplateComesBack) {
    auto first = store.load("Rooms/WorkshopRoom");
    // Replaces the file behind the store's back. Reading it again would give a template named
    // "Changed".
    addAsset("Rooms/WorkshopRoom", R"({"name": "Changed"})");
    auto second = store.load("Rooms/WorkshopRoom");
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->name(), "WorkshopRoom");
}

TEST_F(TemplateLoadingTest, UnloadUnusedDropsWhatWasNeitherLoadedSinceTheLastCallNorHeld) {
    addAsset("Items/Key", R"({"tag": "Item"})");
    // A weak pointer, so that the test can watch the room without keeping it alive.
    std::weak_ptr<const Node> room = store.load("Rooms/WorkshopRoom");
    auto key = store.load("Items/Key");
    EXPECT_EQ(store.unloadUnused(), 0u);  // both loaded since the last call
    EXPECT_EQ(store.unloadUnused(), 1u);  // the room goes, the held key stays
    EXPECT_TRUE(room.expired());
    // Loading the key again marks it as used since the last call. After the reset, the first
    // unloadUnused therefore only clears that mark, and the second one drops it and returns 1.
    EXPECT_EQ(store.load("Items/Key"), key);
    key.reset();
    store.unloadUnused();
    EXPECT_EQ(store.unloadUnused(), 1u);

    addAsset("Rooms/WorkshopRoom", R"({"name": "Rebuilt"})");
    EXPECT_EQ(store.load("Rooms/WorkshopRoom")->name(), "Rebuilt");  // read afresh after it was dropped
}

TEST_F(TemplateLoadingTest, InstantiateGoesUnderItsParentInTheParentsScene) {
    Node* holder = scene.createNode("ScaleContainer");
    Node* room = store.instantiate("Rooms/WorkshopRoom", holder);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->parent(), holder);
    // The scene's path starts below its root, at ScaleContainer, and must lead to the very same
    // object as the path from the room.
    EXPECT_EQ(scene.findPath("ScaleContainer/WorkshopRoom/Door/Handle"), room->findPath("Door/Handle"));
    EXPECT_EQ(store.instantiate("Rooms/Nowhere", holder), nullptr);
    // Still only the room: the failed instantiate added nothing under the holder.
    EXPECT_EQ(holder->childCount(), 1u);
}

TEST_F(TemplateLoadingTest, OtherJsonAssetsAreParsedOnceAndTextIsReadAsIs) {
    addAsset("Sounds/Recipes", R"({"Click": {"wave": "square"}, "Bell": {}})");
    // Added directly to the source, because addAsset would append .json.
    files->add("Words/en.txt", "Hello\n");
    auto recipes = store.loadJson("Sounds/Recipes");
    ASSERT_NE(recipes, nullptr);
    // Sorted keys would put "Bell" first, so finding "Click" there shows that the written order
    // survives.
    EXPECT_EQ(recipes->json().begin().key(), "Click");  // written order is kept
    EXPECT_EQ(recipes->json()["Click"]["wave"], "square");
    EXPECT_EQ(store.loadJson("Sounds/Recipes"), recipes);
    EXPECT_EQ(store.readText("Words/en", "txt"), "Hello\n");
    EXPECT_EQ(store.loadJson("Sounds/Missing"), nullptr);
    EXPECT_EQ(store.readText("Words/de", "txt"), std::nullopt);
    // One line for the absent recipes and one for the absent German text; the successful reads log
    // nothing.
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST(FolderAssetsTest, AnAssetPathNamesAJsonFileBelowTheRoot) {
    // This test has no AssetTest fixture, so it registers the test components itself.
    registerTestComponents();
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "bl_assets_test";
    // The folder name is fixed, and a failed ASSERT returns before the clean-up at the end, so
    // leftovers of an earlier run are removed first.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Rooms");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // store reads it.
    std::ofstream(root / "Rooms" / "Tiny.json") << R"({"children": [{"name": "Lamp"}]})";

    LogCapture log;
    AssetStore store(root.string());
    EXPECT_TRUE(store.exists("Rooms/Tiny"));
    EXPECT_FALSE(store.exists("Rooms/Huge"));
    EXPECT_FALSE(store.exists("Rooms"));  // a folder is not an asset
    auto tiny = store.load("Rooms/Tiny");
    ASSERT_NE(tiny, nullptr);
    EXPECT_EQ(tiny->name(), "Tiny");
    EXPECT_NE(tiny->findChild("Lamp"), nullptr);
    EXPECT_EQ(store.load("Rooms/Huge"), nullptr);
    // The earlier exists call for the same absent asset must log nothing; only load reports it.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "Asset \"Rooms/Huge\" not found: " + (root / "Rooms" / "Huge.json").string());
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace bl::test
