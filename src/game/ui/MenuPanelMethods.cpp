// Bindable methods shared by the menu panels.
#include "game/ui/MenuPanelMethods.h"

#include <variant>

#include "engine/core/Log.h"
#include "engine/scene/Binding.h"
#include "game/audio/AudioList.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/MenuRoot.h"

namespace bl {

namespace {
std::optional<AudioList> soundFrom(const EventValue& value) {
    if (auto* name = std::get_if<std::string>(&value)) return audioIdFromName(*name);
    if (auto* number = std::get_if<int>(&value)) {
        auto id = static_cast<AudioList>(*number);
        if (!audioName(id).empty()) return id;
    }
    return std::nullopt;
}
}  // namespace

void registerMenuSoundMethod(const std::string& panelType) {
    MethodRegistry::instance().add(panelType, "PlaySound", [](Component& c, const EventValue& v) {
        if (auto sound = soundFrom(v))
            static_cast<MenuRoot&>(c).PlaySound(*sound);
        else
            Log::warning("PlaySound: no sound with that name or id");
    });
}

void registerMenuPanelMethods(const std::string& panelType) {
    registerMenuSoundMethod(panelType);
    MethodRegistry::instance().add(panelType, "HideComponent", [](Component&, const EventValue&) {
        if (auto* menu = MainMenuController::Instance()) menu->HideComponent();
    });
}

}  // namespace bl
