// Registers the game core component types with the asset loader.
#include "engine/assets/ComponentRegistry.h"
#include "game/GameModules.h"
#include "game/core/MainScript.h"
#include "game/core/MakeScreenshotByKey.h"

namespace bl {

void registerCoreGameComponents() {
    ComponentRegistry::instance().add<MainScript>();
    ComponentRegistry::instance().add<MakeScreenshotByKey>();
}

}  // namespace bl
