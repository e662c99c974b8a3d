// One slot of the inventory bar: its visible button and the small copy of the item sitting in it.
// A click on the button asks the inventory to select the item.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace bl {

class FieldReader;

class ItemButton : public Cloneable<ItemButton, Behaviour> {
public:
    std::string_view typeName() const override { return "ItemButton"; }
    // "CurrentButton": the slot's button element; "SelectedMark": shown while the slot is selected.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    Handle<Node> CurrentButton;
    Handle<Node> CurrentObject;
    Handle<Node> SelectedMark;

    void setSelected(bool selected);
    bool isSelected() const;

    // Sends ON_SELECT_ITEM with the slot's name.
    void onClickItem();
};

}  // namespace bl
