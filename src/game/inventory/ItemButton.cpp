// A slot of the inventory bar: a click selects its item.
#include "game/inventory/ItemButton.h"

#include "engine/assets/FieldReader.h"
#include "engine/scene/ReferenceMap.h"
#include "game/core/GameEvent.h"

namespace bl {

// Turns a click into a select event and shows the outcome through the mark node, whose active
// state is the only record of being selected.
void ItemButton::readFields(FieldReader& reader) {
    reader.read("CurrentButton", CurrentButton);
    reader.read("SelectedMark", SelectedMark);
}

void ItemButton::setSelected(bool selected) {
    if (SelectedMark) SelectedMark->setActive(selected);
}

bool ItemButton::isSelected() const { return SelectedMark && SelectedMark->activeSelf(); }

void ItemButton::remapReferences(const ReferenceMap& map) {
    map.remap(CurrentButton);
    // Not read from the asset but set when an item is taken; remapped all the same, as it is a
    // node reference like the others.
    map.remap(CurrentObject);
    map.remap(SelectedMark);
}

void ItemButton::onClickItem() {
    GameEvent::DispatchEvent(GameEvent::ON_SELECT_ITEM, GameEventData::withName(node()->name()));
}

}  // namespace bl
