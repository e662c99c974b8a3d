// Registers the inventory and close-up component types with the asset loader.
#include "game/GameModules.h"

namespace bl {

void registerInventoryComponents() {}

}  // namespace bl
