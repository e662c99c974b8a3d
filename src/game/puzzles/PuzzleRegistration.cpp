// Registers the puzzle component types with the asset loader.
#include "game/GameModules.h"

namespace bl {

void registerPuzzleComponents() {}

}  // namespace bl
