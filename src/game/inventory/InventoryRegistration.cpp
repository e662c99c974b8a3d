// Registers the inventory and close-up component types and their bindable methods with the asset loader.
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Binding.h"
#include "game/GameModules.h"
#include "game/inventory/CloseUpRotator.h"
#include "game/inventory/InventoryController.h"
#include "game/inventory/ItemButton.h"
#include "game/inventory/ItemProperties.h"
#include "game/inventory/ShadeController.h"

namespace bl {

// Fills two shared registries: one with component types, the other with methods stored under a
// type name and a method name.
void registerInventoryComponents() {
    ComponentRegistry& components = ComponentRegistry::instance();
    components.add<InventoryController>();
    components.add<ItemButton>();
    components.add<ItemProperties>();
    components.add<ShadeController>();
    components.add<CloseUpRotator>();

    MethodRegistry& methods = MethodRegistry::instance();
    // The cast is unchecked, so the type name given here must belong to the class the lambda casts
    // to. The event value is ignored, as the slot's own name says which item is meant.
    methods.add("ItemButton", "onClickItem",
                [](Component& c, const EventValue&) { static_cast<ItemButton&>(c).onClickItem(); });
    methods.add("ShadeController", "ReturnItem",
                [](Component& c, const EventValue&) { static_cast<ShadeController&>(c).ReturnItem(); });
}

}  // namespace bl
