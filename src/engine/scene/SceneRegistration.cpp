// Registers the scene module's component types with the asset loader.
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ModuleRegistrations.h"

namespace bl {

void registerSceneComponents() {}

}  // namespace bl
