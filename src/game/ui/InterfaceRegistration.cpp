// Registers the interface component types with the asset loader.
#include "game/GameModules.h"

namespace bl {

void registerInterfaceComponents() {}

}  // namespace bl
