// Registers the audio module's component types with the asset loader.
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ModuleRegistrations.h"

namespace bl {

void registerAudioComponents() {}

}  // namespace bl
