// Registers the game audio component types and their bindable methods with the asset loader.
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Binding.h"
#include "game/GameModules.h"
#include "game/audio/AudioManager.h"

namespace bl {

void registerAudioGameComponents() {
    ComponentRegistry::instance().add<AudioManager>();
    // Interface and animation events play sounds by the id's name.
    MethodRegistry::instance().add("AudioManager", "PlaySFX", [](Component& c, const EventValue& v) {
        if (const auto* name = std::get_if<std::string>(&v)) static_cast<AudioManager&>(c).PlaySFX(*name);
    });
    MethodRegistry::instance().add("AudioManager", "PlayMusic", [](Component& c, const EventValue& v) {
        if (const auto* name = std::get_if<std::string>(&v))
            if (auto id = audioIdFromName(*name)) static_cast<AudioManager&>(c).PlayMusic(*id);
    });
}

}  // namespace bl
