// Registers the puzzle component types with the asset loader.
#include "engine/assets/ComponentRegistry.h"
#include "game/GameModules.h"
#include "game/puzzles/ABookPuzzleLogic.h"
#include "game/puzzles/AFurniturePuzzleLogic.h"
#include "game/puzzles/CBiometricPuzzleLogic.h"
#include "game/puzzles/CWirePuzzleLogic.h"
#include "game/puzzles/SBoxesPuzzleLogic.h"
#include "game/puzzles/WLiftToolAdsLogic.h"

namespace bl {

void registerPuzzleComponents() {
    ComponentRegistry& registry = ComponentRegistry::instance();
    registry.add<WLiftToolAdsLogic>();
    registry.add<SBoxesPuzzleLogic>();
    registry.add<SBoxesPuzzlePart>();
    registry.add<ABookPuzzleLogic>();
    registry.add<ABookPuzzlePart>();
    registry.add<AFurniturePuzzleLogic>();
    registry.add<AFurniturePuzzlePart>();
    registry.add<CWirePuzzleLogic>();
    registry.add<CWirePuzzlePart>();
    registry.add<CBiometricPuzzleLogic>();
    registry.add<CBiometricPuzzlePart>();
}

}  // namespace bl
