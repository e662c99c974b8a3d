// Registers the puzzle component types with the asset loader.
#include "engine/assets/ComponentRegistry.h"
#include "game/GameModules.h"
#include "game/puzzles/CBiometricPuzzleLogic.h"
#include "game/puzzles/CWirePuzzleLogic.h"
#include "game/puzzles/LConsolePuzzleLogic.h"
#include "game/puzzles/LPowerPuzzleLogic.h"
#include "game/puzzles/R412NumberBlockPuzzleLogic.h"
#include "game/puzzles/GKeyPuzzleLogic.h"
#include "game/puzzles/R637RemoteControlPuzzleLogic.h"
#include "game/puzzles/WLiftToolAdsLogic.h"

namespace bl {

void registerPuzzleComponents() {
    ComponentRegistry& registry = ComponentRegistry::instance();
    registry.add<WLiftToolAdsLogic>();
    registry.add<CWirePuzzleLogic>();
    registry.add<CWirePuzzlePart>();
    registry.add<CBiometricPuzzleLogic>();
    registry.add<CBiometricPuzzlePart>();
    registry.add<LPowerPuzzlePart>();
    registry.add<LPowerPuzzleLogic>();
    registry.add<LConsolePuzzlePart>();
    registry.add<LConsolePuzzleLogic>();
    registry.add<R412NumberBlockPart>();
    registry.add<R412NumberBlockPuzzleLogic>();
    ComponentRegistry::instance().add<WLiftToolAdsLogic>();
    ComponentRegistry::instance().add<GKeyPuzzleLogic>();
    registry.add<R637RemoteControlPuzzleLogic>();
    registry.add<R637RemoteControlButton>();
}

}  // namespace bl
