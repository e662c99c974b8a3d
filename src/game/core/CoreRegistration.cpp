// Registers the game core component types with the asset loader.
#include "game/GameModules.h"

namespace bl {

void registerCoreGameComponents() {}

}  // namespace bl
