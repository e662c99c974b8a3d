// The inventory bar: up to nine items the player carries between rooms. Taking an item flies a copy of
// the room object into a new slot; tapping a slot selects it (an arrow bobs above it), tapping the
// selected slot again shows the item close up. The bar is saved as the model's item list.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "game/core/GameEventData.h"
#include "game/core/SingletonBehaviour.h"
#include "game/inventory/ItemButton.h"

namespace bl {

class FieldReader;
class RectTransform;

class InventoryController : public Cloneable<InventoryController, SingletonBehaviour<InventoryController>> {
public:
    static constexpr int MAX_SIZE = 9;

    std::string_view typeName() const override { return "InventoryController"; }
    // "selectArrow": the arrow element shown above the selected slot; "barBack": the bar's plate.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    // A slot for target (a room object tagged "Item", or an item asset at launch), or none when it is
    // no item, is already held, or the bar is full (then the full-bar message shows).
    ItemButton* AddItemToInventory(Node* target);
    // Some slot's name contains value.
    bool Contain(std::string_view value) const;
    // The first slot, in bar order, whose name contains value.
    ItemButton* GetItemByName(std::string_view value) const;
    void RemoveItemByName(std::string_view value);
    void RemoveItem(ItemButton* target);
    // Removes the selected slot; the selection itself stays until deselected.
    void RemoveSelectedItem();
    bool IsFull() const;
    // The selected slot's name, "" when none; still readable during the 0.15 s deselection fade.
    std::string SelectedItemName() const;
    void DeselectItem();
    // Destroys every slot; the selection and the saved list are left alone.
    void ClearInventory();

    GameEventData onSelectItem(GameEventData e);

    static glm::vec2 positionById(int id);
    void updateItemPositions();
    void updateInventoryListInModel();
    void loadInventory();

    const std::vector<Handle<ItemButton>>& items() const { return itemsArray; }
    ItemButton* selected() const { return selectedItem.get(); }

    Handle<RectTransform> selectArrow;
    Handle<RectTransform> barBack;  // "barBack": the bar's plate, as wide as the slots held
    std::shared_ptr<const Node> itemHolderSample;

protected:
    void Awake() override;
    void Start() override;

private:
    static constexpr float SLOT_SPACING = 70.0f;    // between slots in the bar
    static constexpr float BAR_BACK_MARGIN = 6.0f;  // the plate's reach past the outer slots' edges, in all

    void showSelectArrow(const ItemButton& slot);
    void fitBarBack();
    void flyIntoSlot(Node& copy, float scale);

    Handle<ItemButton> selectedItem;
    std::vector<Handle<ItemButton>> itemsArray;
};

}  // namespace bl
