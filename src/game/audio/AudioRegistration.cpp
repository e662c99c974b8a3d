// Registers the game audio component types with the asset loader.
#include "game/GameModules.h"

namespace bl {

void registerAudioGameComponents() {}

}  // namespace bl
