// Registers the audio module's component types and bindable methods with the asset loader.
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ModuleRegistrations.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Binding.h"

namespace bl {

void registerAudioComponents() {
    ComponentRegistry::instance().add<AudioSource>();
    auto& methods = MethodRegistry::instance();
    methods.add("AudioSource", "Play", [](Component& c, const EventValue&) { static_cast<AudioSource&>(c).Play(); });
    methods.add("AudioSource", "Stop", [](Component& c, const EventValue&) { static_cast<AudioSource&>(c).Stop(); });
}

}  // namespace bl
