// Registers the puzzle component types with the asset loader.
#include "engine/assets/ComponentRegistry.h"
#include "game/GameModules.h"
#include "game/puzzles/BBarBottlePuzzleLogic.h"
#include "game/puzzles/BSafePuzzleLogic.h"
#include "game/puzzles/BTerminalPuzzleLogic.h"
#include "game/puzzles/BValvePuzzleLogic.h"
#include "game/puzzles/WLiftToolAdsLogic.h"

namespace bl {

void registerPuzzleComponents() {
    ComponentRegistry& registry = ComponentRegistry::instance();
    registry.add<WLiftToolAdsLogic>();
    registry.add<BBarBottlePuzzlePart>();
    registry.add<BBarBottlePuzzleLogic>();
    registry.add<BSafePuzzlePart>();
    registry.add<BSafePuzzleLogic>();
    registry.add<BTerminalPuzzlePart>();
    registry.add<BTerminalPuzzleLogic>();
    registry.add<BValvePuzzlePart>();
    registry.add<BValvePuzzleLogic>();
}

}  // namespace bl
