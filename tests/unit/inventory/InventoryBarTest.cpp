// The inventory bar: taking items into slots, the layout of the slots, finding, removing, saving and
// rebuilding at launch.
#include <algorithm>

#include <gmock/gmock.h>

#include <glm/gtc/quaternion.hpp>

#include "InventoryFixture.h"
#include "engine/core/Euler.h"
#include "engine/input/BoxCollider.h"
#include "game/inventory/ItemScaleRules.h"

namespace bl {
namespace {

using ::testing::ElementsAre;

// Takes room objects into the inventory bar and checks the slots, the flight of the copies and the
// list saved in the game model. AddItemToInventory hides the room object, makes a slot with a copy
// of it and saves the list; removal takes the slot out of the list at once and animates what is
// left. The list of slots is therefore right immediately, while positions and scales need a wait.
// Tests that build on InventoryFirstStartTest keep the start screen up, where copies land without
// a flight.
void expectNear(glm::vec3 actual, glm::vec3 expected, float tolerance, const std::string& what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " axis " << i;
}

class InventoryBarTest : public InventoryFixture {
protected:
    void SetUp() override {
        leaveStartScreen();
        buildInterface();
    }

    // Makes a fresh room object on each call, so taking the same name twice really offers a second
    // object. Returns null when the bar refuses it.
    ItemButton* take(const std::string& item) { return inventory->AddItemToInventory(roomItem(item)); }
};

TEST_F(InventoryBarTest, SlotsLineUpFromTheRightEndSeventyUnitsApart) {
    take("Screwdrive");
    take("CrowbarTool");
    take("TakeBoxKey");
    wait(0.6);
    ASSERT_EQ(inventory->items().size(), 3u);
    // Slot i sits at x = -30 - 70 × i, so the ninth, with index 8, is at -30 - 560 = -590.
    EXPECT_EQ(anchoredOf(*inventory->items()[0]), glm::vec2(-30, 30));
    EXPECT_EQ(anchoredOf(*inventory->items()[1]), glm::vec2(-100, 30));
    EXPECT_EQ(anchoredOf(*inventory->items()[2]), glm::vec2(-170, 30));
    EXPECT_EQ(InventoryController::positionById(8), glm::vec2(-590, 30));
}

TEST_F(InventoryBarTest, ATakenObjectLeavesTheRoomAndItsCopyFliesIntoANewSlotNamedAfterTheItem) {
    Node* object = roomItem("Screwdrive");
    ItemButton* slot = inventory->AddItemToInventory(object);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->node()->name(), "Screwdrive");
    EXPECT_FALSE(object->activeSelf());
    // The room object is kept, inactive and marked as held; what sits in the slot is a separate
    // copy.
    EXPECT_TRUE(object->getComponent<RoomProperties>()->InInventory);

    Node* copy = slot->CurrentObject.get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), slot->node());
    EXPECT_EQ(copy->name(), "Screwdrive");
    // The copy is already a child of the slot, yet its world position is still that of the room
    // object, so the flight starts without a jump.
    expectNear(copy->position(), object->position(), 1e-3f, "the copy starts where the object stood");

    // Has to be computed before the wait, because it depends on how far the copy still is from the
    // slot. More than 0.5 s means a start over 2700 units away, so a real flight is being tested.
    const float seconds = ItemScaleRules::flightDuration(copy->localPosition());
    EXPECT_GT(seconds, 0.5f);
    const BoxCollider* collider = copy->getComponent<BoxCollider>();
    ASSERT_NE(collider, nullptr);
    const float scale = ItemScaleRules::slotScale(collider->size().x, collider->size().y);

    wait(seconds + 0.05);
    expectNear(copy->localPosition(), {0, 0, -35}, 1e-2f, "landed in the slot");
    expectNear(copy->localScale(), glm::vec3(scale), 1e-3f, "its scale in the slot");
    const glm::quat expected = quatFromEuler({-20, 20, 20});
    // The absolute value accepts both q and -q, which describe the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(copy->localRotation(), expected)), 1.0f, 1e-4f);
}

TEST_F(InventoryBarTest, TheSlotsButtonPopsUpAfterTheFlightBegins) {
    ItemButton* slot = take("Screwdrive");
    Node* button = slot->CurrentButton.get();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->localScale(), glm::vec3(0.0f));
    // The button is still at scale zero after 0.35 s and has reached full size by 1.05 s.
    wait(0.35);
    EXPECT_EQ(button->localScale(), glm::vec3(0.0f));
    wait(0.7);
    EXPECT_NEAR(button->localScale().x, 1.0f, 1e-4f);
}

// Has no SetUp of its own, so the model still counts as a first start and each test chooses when
// to build the interface.
class InventoryFirstStartTest : public InventoryFixture {};

TEST_F(InventoryFirstStartTest, WhileTheStartScreenIsUpTheCopyLandsAtOnce) {
    buildInterface();
    ItemButton* slot = inventory->AddItemToInventory(roomItem("Screwdrive"));
    frame();
    expectNear(slot->CurrentObject->localPosition(), {0, 0, -35}, 1e-3f, "landed");
}

TEST_F(InventoryBarTest, OnlyObjectsTaggedItemAndNotYetHeldAreTaken) {
    Node* untagged = roomItem("Screwdrive");
    untagged->setTag("Untagged");
    EXPECT_EQ(inventory->AddItemToInventory(untagged), nullptr);
    EXPECT_TRUE(untagged->activeSelf());

    ASSERT_NE(take("Screwdrive"), nullptr);
    // A new object with the name of a held item is refused and stays visible in the room, so an
    // item can't be in the bar twice.
    Node* second = roomItem("Screwdrive");
    EXPECT_EQ(inventory->AddItemToInventory(second), nullptr);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(inventory->items().size(), 1u);
    EXPECT_EQ(inventory->AddItemToInventory(nullptr), nullptr);
}

TEST_F(InventoryBarTest, TheNinthItemFillsTheBarAndATenthStaysInTheRoom) {
    const char* items[] = {"TakingCap1", "TakingCap2", "TakingCap3",  "TakingCap4", "TakingCap5",
                           "TakingCap6", "TakeBoxKey", "CrowbarTool", "Screwdrive"};
    // Nine is the limit: the tenth object below is refused even though it is tagged and not yet
    // held.
    for (const char* item : items) ASSERT_NE(take(item), nullptr) << item;
    EXPECT_TRUE(inventory->IsFull());

    Node* tenth = roomItem("TakeUFLamp");
    EXPECT_EQ(inventory->AddItemToInventory(tenth), nullptr);
    EXPECT_TRUE(tenth->activeSelf());
    EXPECT_EQ(inventory->items().size(), 9u);
}

TEST_F(InventoryBarTest, NamesAreFoundByContainingTheGivenTextFirstInBarOrder) {
    take("TakingCap2");
    take("TakingCap1");
    take("Screwdrive");
    // The slot's name must contain the text, not the other way round: "Screw" finds Screwdrive but
    // "Screwdriver" finds nothing. "TakingCap" fits two slots and gives TakingCap2, which was
    // taken first.
    struct Case {
        const char* text;
        const char* found;  // nullptr: none
    } cases[] = {
        {"Screwdrive", "Screwdrive"}, {"Screw", "Screwdrive"},  {"TakingCap", "TakingCap2"},
        {"Cap1", "TakingCap1"},       {"Screwdriver", nullptr}, {"TakingCap3", nullptr},
    };
    for (const Case& c : cases) {
        ItemButton* found = inventory->GetItemByName(c.text);
        EXPECT_EQ(inventory->Contain(c.text), c.found != nullptr) << c.text;
        // A missing slot is compared as "none", so a wrong result is reported instead of a null
        // pointer being read.
        EXPECT_EQ(found ? found->node()->name() : std::string("none"), c.found ? c.found : "none") << c.text;
    }
}

TEST_F(InventoryBarTest, RemovingTheMiddleSlotClosesTheGapFromTheLeft) {
    take("Screwdrive");
    take("CrowbarTool");
    take("TakeBoxKey");
    wait(0.6);
    // The slot and the node are fetched before the removal, since the indices shift as soon as it
    // is called. The handle turns none once the node is destroyed.
    ItemButton* third = inventory->items()[2].get();
    Node* middle = inventory->items()[1]->node();
    Handle<Node> gone(middle);

    inventory->RemoveItemByName("CrowbarTool");
    EXPECT_THAT(slotNames(), ElementsAre("Screwdrive", "TakeBoxKey"));
    wait(0.07);
    EXPECT_FLOAT_EQ(anchoredOf(*third).x, -170.0f);  // the second slot waits 0.08 s
    // 0.19 s after the removal the slot is on its way between -170 and -100, and by 0.34 s it has
    // arrived.
    wait(0.12);
    EXPECT_GT(anchoredOf(*third).x, -170.0f);
    EXPECT_LT(anchoredOf(*third).x, -100.0f);
    wait(0.15);
    EXPECT_NEAR(anchoredOf(*third).x, -100.0f, 1e-3f);
    EXPECT_TRUE(gone.isNone()) << "the removed slot shrinks and goes";
}

TEST_F(InventoryBarTest, RemovingWhatIsNotHeldChangesNothing) {
    take("Screwdrive");
    inventory->RemoveItemByName("CrowbarTool");
    // A null slot and an empty selection are both accepted and do nothing.
    inventory->RemoveItem(nullptr);
    inventory->RemoveSelectedItem();
    EXPECT_THAT(slotNames(), ElementsAre("Screwdrive"));
}

TEST_F(InventoryBarTest, EveryChangeOfTheBarIsSavedAsTheModelsItemList) {
    take("Screwdrive");
    take("CrowbarTool");
    EXPECT_THAT(GameModel::Instance().InventoryList(), ElementsAre("Screwdrive", "CrowbarTool"));
    inventory->RemoveItemByName("Screwdrive");
    EXPECT_THAT(GameModel::Instance().InventoryList(), ElementsAre("CrowbarTool"));
}

TEST_F(InventoryBarTest, ClearingDestroysEverySlotButLeavesTheSavedList) {
    take("Screwdrive");
    take("CrowbarTool");
    Handle<Node> first(inventory->items()[0]->node());
    inventory->ClearInventory();
    EXPECT_TRUE(inventory->items().empty());
    // The list is empty straight after the call, but the nodes are looked for one frame later.
    frame();
    EXPECT_TRUE(first.isNone());
    EXPECT_THAT(GameModel::Instance().InventoryList(), ElementsAre("Screwdrive", "CrowbarTool"));
    // The item can be taken again although the saved list still names it: what counts as held is
    // the bar, not the list. It gets the first place again.
    ASSERT_NE(take("Screwdrive"), nullptr);
    EXPECT_EQ(anchoredOf(*inventory->items()[0]), glm::vec2(-30, 30));
}

TEST_F(InventoryFirstStartTest, TheBarIsRebuiltSilentlyFromTheSavedListSkippingUnknownNames) {
    GameModel& model = GameModel::Instance();
    // The list has to be in the model before the interface is built, because the bar reads it in
    // its start step.
    model.GameData.inventoryList = {"TakeBoxKey", "NoSuchItem", "TakingCap3", "TakeDeloreanWheen"};
    const int savesBefore = store->saves;
    buildInterface();  // the start step runs in the first frame
    frame();

    // The unknown name takes no slot and leaves no gap, and the order of the others is kept.
    EXPECT_THAT(slotNames(), ElementsAre("TakeBoxKey", "TakingCap3", "TakeDeloreanWheen"));
    for (const auto& slot : inventory->items()) {
        expectNear(slot->CurrentObject->localPosition(), {0, 0, -35}, 1e-3f, slot->node()->name());
        EXPECT_TRUE(slot->CurrentObject->getComponent<RoomProperties>()->InInventory);
    }
    // Rebuilding must not save: a list written back now would lose the name that found no item.
    EXPECT_EQ(store->saves, savesBefore);
    EXPECT_EQ(model.InventoryList().size(), 4u) << "the saved list is not rewritten at launch";
}

}  // namespace
}  // namespace bl
