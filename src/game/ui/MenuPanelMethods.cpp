// Bindable methods shared by the menu panels.
#include "game/ui/MenuPanelMethods.h"

#include "engine/core/Log.h"
#include "engine/scene/Binding.h"
#include "game/audio/AudioIdArgument.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/MenuRoot.h"

namespace bl {

// The handler casts the component to MenuRoot without a check, so panelType must name a type
// derived from MenuRoot. An argument that matches no sound is logged and otherwise ignored.
void registerMenuSoundMethod(const std::string& panelType) {
    MethodRegistry::instance().add(panelType, "PlaySound", [](Component& c, const EventValue& v) {
        if (auto sound = audioIdFromArgument(v))
            static_cast<MenuRoot&>(c).PlaySound(*sound);
        else
            Log::warning("PlaySound: no sound with that name or id");
    });
}

void registerMenuPanelMethods(const std::string& panelType) {
    registerMenuSoundMethod(panelType);
    // The component that was bound is ignored: the menu layer closes its top panel, whichever
    // panel the button sits on.
    MethodRegistry::instance().add(panelType, "HideComponent", [](Component&, const EventValue&) {
        if (auto* menu = MainMenuController::Instance()) menu->HideComponent();
    });
}

}  // namespace bl
