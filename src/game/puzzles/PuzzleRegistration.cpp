// Registers the puzzle component types with the asset loader.
#include "engine/assets/ComponentRegistry.h"
#include "game/GameModules.h"
#include "game/puzzles/R637RemoteControlPuzzleLogic.h"
#include "game/puzzles/WLiftToolAdsLogic.h"

namespace bl {

void registerPuzzleComponents() {
    ComponentRegistry::instance().add<WLiftToolAdsLogic>();
    ComponentRegistry::instance().add<R637RemoteControlPuzzleLogic>();
    ComponentRegistry::instance().add<R637RemoteControlButton>();
}

}  // namespace bl
