// Registers the service component types with the asset loader.
#include "game/GameModules.h"

namespace bl {

void registerServiceComponents() {}

}  // namespace bl
