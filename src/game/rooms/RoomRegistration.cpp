// Registers the room component types with the asset loader.
#include "game/GameModules.h"

namespace bl {

void registerRoomComponents() {}

}  // namespace bl
