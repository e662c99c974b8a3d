// Registers the localisation component types with the asset loader.
#include "engine/assets/ComponentRegistry.h"
#include "game/GameModules.h"
#include "game/localisation/WordsLabel.h"

namespace bl {

void registerLocalisationComponents() { ComponentRegistry::instance().add<WordsLabel>(); }

}  // namespace bl
