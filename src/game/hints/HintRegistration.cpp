// Registers the hint component types with the asset loader, and the methods their buttons call.
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Binding.h"
#include "game/GameModules.h"
#include "game/hints/HintComponent.h"
#include "game/hints/HintsLogic.h"
#include "game/hints/SingleHintLogic.h"
#include "game/ui/MenuPanelMethods.h"

namespace bl {

void registerHintComponents() {
    auto& components = ComponentRegistry::instance();
    components.add<HintComponent>();
    components.add<HintsLogic>();
    components.add<SingleHintLogic>();

    MethodRegistry::instance().add("HintComponent", "onHintClick", [](Component& entry, const EventValue&) {
        static_cast<HintComponent&>(entry).onHintClick();
    });
    // The close button of the list and the back button of a page pop the top panel; both may click.
    registerMenuPanelMethods("HintsLogic");
    registerMenuPanelMethods("SingleHintLogic");
}

}  // namespace bl
