// Selecting a slot: the arrow above it, moving the selection, the deselection that stays readable while
// the arrow fades, and the guard on the game state.
#include "InventoryFixture.h"
#include "engine/ui/Image.h"
#include "game/core/GameEvent.h"
#include "game/inventory/ItemButton.h"

namespace bl {
namespace {

// Selects slots by dispatching the select event and watches the selected name, the slot's mark and
// the arrow above the bar. The name and the mark change as soon as a slot is selected, while the
// arrow fades in and bobs. On deselection the mark goes first and the name is cleared when the
// arrow has faded, so several tests check shortly before and after that moment. Two items are in
// the bar from the start: Screwdrive at x = -30 and CrowbarTool at x = -100.
class SelectionTest : public InventoryFixture {
protected:
    void SetUp() override {
        leaveStartScreen();
        buildInterface();
        inventory->AddItemToInventory(roomItem("Screwdrive"));
        inventory->AddItemToInventory(roomItem("CrowbarTool"));
        wait(1.0);
        arrow = inventory->selectArrow.get();
        ASSERT_NE(arrow, nullptr);
    }

    // Goes through the event, not a method of the controller, so the checks on state and name run
    // as well.
    void select(const std::string& item) {
        GameEvent::DispatchEvent(GameEvent::ON_SELECT_ITEM, GameEventData::withName(item));
    }
    float arrowAlpha() const { return arrow->node()->getComponent<Image>()->alpha(); }

    RectTransform* arrow = nullptr;
};

TEST_F(SelectionTest, TappingASlotSelectsItAndTheArrowBobsAboveIt) {
    EXPECT_EQ(inventory->SelectedItemName(), "");
    select("CrowbarTool");
    EXPECT_EQ(inventory->SelectedItemName(), "CrowbarTool");
    // The arrow takes its x from the slot and starts invisible at its lowest point, y = 80.
    EXPECT_EQ(arrow->anchoredPosition(), glm::vec2(-100, 80));
    EXPECT_FLOAT_EQ(arrowAlpha(), 0.0f);

    // One bob is 10 units up in 0.3 s and the same back down, hence the checks at half and full
    // period.
    wait(0.3);
    EXPECT_NEAR(arrow->anchoredPosition().y, 90.0f, 0.5f);
    EXPECT_NEAR(arrowAlpha(), 1.0f, 1e-4f);
    wait(0.3);
    EXPECT_NEAR(arrow->anchoredPosition().y, 80.0f, 0.5f) << "and back down, again and again";
    EXPECT_TRUE(tweens().isTweening(arrow->node()));
}

TEST_F(SelectionTest, TappingAnotherSlotMovesTheSelectionToIt) {
    select("Screwdrive");
    wait(0.1);
    // Comes while the arrow is still fading in for the first slot; it must jump to the new one,
    // not finish there.
    select("CrowbarTool");
    EXPECT_EQ(inventory->SelectedItemName(), "CrowbarTool");
    EXPECT_EQ(arrow->anchoredPosition(), glm::vec2(-100, 80));
}

TEST_F(SelectionTest, TheSelectedSlotItselfIsLitAndOnlyThatOne) {
    ItemButton* screwdriver = inventory->GetItemByName("Screwdrive");
    ItemButton* crowbar = inventory->GetItemByName("CrowbarTool");
    ASSERT_NE(screwdriver, nullptr);
    ASSERT_NE(crowbar, nullptr);
    ASSERT_TRUE(crowbar->SelectedMark) << "every slot has a mark";
    EXPECT_FALSE(screwdriver->isSelected() || crowbar->isSelected());
    select("Screwdrive");
    EXPECT_TRUE(screwdriver->isSelected());
    EXPECT_TRUE(screwdriver->SelectedMark->activeInHierarchy());
    select("CrowbarTool");
    EXPECT_FALSE(screwdriver->isSelected());
    EXPECT_TRUE(crowbar->isSelected());
    inventory->DeselectItem();
    EXPECT_FALSE(crowbar->isSelected()) << "the mark goes at once, the arrow fades";
}

TEST_F(SelectionTest, TheDeselectedItemStaysReadableUntilTheArrowHasFaded) {
    select("Screwdrive");
    wait(0.5);
    inventory->DeselectItem();
    // 0.1 s falls within the fade and 0.2 s after it. The arrow then rests at x = 40, to the right
    // of the first slot, with no tween left running.
    wait(0.1);
    EXPECT_EQ(inventory->SelectedItemName(), "Screwdrive");
    wait(0.1);
    EXPECT_EQ(inventory->SelectedItemName(), "");
    EXPECT_FLOAT_EQ(arrowAlpha(), 0.0f);
    EXPECT_EQ(arrow->anchoredPosition(), glm::vec2(40, 80));
    EXPECT_FALSE(tweens().isTweening(arrow->node()));
}

TEST_F(SelectionTest, SelectingDuringTheFadeKeepsTheNewSelection) {
    select("Screwdrive");
    inventory->DeselectItem();
    wait(0.05);
    select("CrowbarTool");
    // Waits past the point where the interrupted fade would have ended; its clearing of the name
    // must not hit the new selection.
    wait(0.3);
    EXPECT_EQ(inventory->SelectedItemName(), "CrowbarTool");
}

TEST_F(SelectionTest, SelectingOutsideTheRoomStateOrANameNotHeldDoesNothing) {
    GameState::SetCurrentState(GameStates::MenuState);
    select("Screwdrive");
    EXPECT_EQ(inventory->SelectedItemName(), "");
    // Back in RoomState, so the next refusal can only come from the name not being held.
    GameState::BackState();
    select("TakeUFLamp");
    EXPECT_EQ(inventory->SelectedItemName(), "");
}

TEST_F(SelectionTest, TappingTheSelectedSlotAgainShowsTheItemCloseUpAndDeselects) {
    select("Screwdrive");
    // A second event for the selected slot opens the close-up instead of selecting again, and the
    // selection fades out as after DeselectItem.
    select("Screwdrive");
    EXPECT_EQ(GameState::CurrentState(), GameStates::ShadeState);
    EXPECT_EQ(shade->CurrentObject.get(), inventory->GetItemByName("Screwdrive")->CurrentObject.get());
    wait(0.2);
    EXPECT_EQ(inventory->SelectedItemName(), "");
}

TEST_F(SelectionTest, RemovingTheSelectedItemKeepsTheSelectionUntilDeselected) {
    select("Screwdrive");
    inventory->RemoveSelectedItem();
    // The name outlives the slot it came from, so code that uses up an item can still read which
    // one it was.
    EXPECT_EQ(inventory->SelectedItemName(), "Screwdrive");
    EXPECT_FALSE(inventory->Contain("Screwdrive"));
    inventory->DeselectItem();
    wait(0.2);
    EXPECT_EQ(inventory->SelectedItemName(), "");
}

}  // namespace
}  // namespace bl
