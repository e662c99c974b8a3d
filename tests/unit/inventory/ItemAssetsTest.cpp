// Every item of the game has a model: an asset "Items/<name>" tagged "Item", drawn by shapes below a root
// whose fitted collider is the item's size, small enough for a room and large enough to tap.
#include <algorithm>
#include <set>

#include "InventoryFixture.h"
#include "engine/core/Log.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Shape.h"
#include "game/inventory/ResourcesModel.h"
#include "game/localisation/Words.h"

namespace bl {
namespace {

class ItemAssetsTest : public InventoryFixture {};

TEST_F(ItemAssetsTest, TheNamesListEveryItemOnce) {
    const std::set<std::string_view> names(ResourcesModel::ITEM_NAMES.begin(), ResourcesModel::ITEM_NAMES.end());
    EXPECT_EQ(names.size(), 49u);
    // No item name contains another, so lookups by containment find exactly the named item.
    for (std::string_view a : names)
        for (std::string_view b : names)
            if (a != b) EXPECT_EQ(a.find(b), std::string_view::npos) << a << " contains " << b;
}

TEST_F(ItemAssetsTest, EveryItemHasATaggedModelThatTapsLandOn) {
    LogCapture log;
    for (std::string_view name : ResourcesModel::ITEM_NAMES) {
        const std::string item(name);
        Node* n = assets().instantiate(std::string(ResourcesModel::ITEMS_FOLDER) + "/" + item, room);
        ASSERT_NE(n, nullptr) << item;
        EXPECT_EQ(n->name(), item);
        EXPECT_EQ(n->tag(), ResourcesModel::TAG_ITEM) << item;
        EXPECT_EQ(n->getComponent<Shape>(), nullptr) << item << ": the root draws nothing, so its collider fits all";

        int shapes = 0, stray = 0;
        n->forEachInTree([&](Node& part) {
            if (&part == n) return;
            shapes += static_cast<int>(part.getComponents<Shape>().size());
            if (part.getComponent<BoxCollider>() || part.compareTag(ResourcesModel::TAG_ITEM)) ++stray;
        });
        EXPECT_GE(shapes, 3) << item << " is a model, not a block";
        EXPECT_EQ(stray, 0) << item << ": only the root answers taps";

        const BoxCollider* collider = n->getComponent<BoxCollider>();
        ASSERT_NE(collider, nullptr) << item;
        const glm::vec3 size = collider->size();
        const float largest = std::max(size.x, size.y);
        EXPECT_GE(largest, 0.15f) << item << " is too small to tap in a room";
        EXPECT_LE(largest, 1.5f) << item << " is too large for a room";
        EXPECT_GE(std::min(size.x, size.y), 0.02f) << item << " shows an edge to the viewer";

        EXPECT_NE(Words::local(item, Words::InventoryItems_words), "") << item << " has an inventory name";
        scene().destroy(n);
    }
    for (const LogLine& line : log.lines()) ADD_FAILURE() << line.text;
}

}  // namespace
}  // namespace bl
