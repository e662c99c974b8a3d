// Registers the hint component types with the asset loader.
#include "game/GameModules.h"

namespace bl {

void registerHintComponents() {}

}  // namespace bl
