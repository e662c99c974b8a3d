// Registers the room script component types with the asset loader.
#include "game/GameModules.h"

namespace bl {

void registerRoomScriptComponents() {}

}  // namespace bl
