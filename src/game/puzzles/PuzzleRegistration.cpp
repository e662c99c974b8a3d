// Registers the puzzle component types with the asset loader.
#include "engine/assets/ComponentRegistry.h"
#include "game/GameModules.h"
#include "game/puzzles/PLiftControllerKey.h"
#include "game/puzzles/PLiftControllerLogic.h"
#include "game/puzzles/PLiftSettingsPuzzleLogic.h"
#include "game/puzzles/PLiftSettingsPuzzlePart.h"
#include "game/puzzles/PPolybiusGameButtons.h"
#include "game/puzzles/PPolybiusGameLogic.h"
#include "game/puzzles/PSegmentDisplay.h"
#include "game/puzzles/PuzzleLamp.h"
#include "game/puzzles/WLiftToolAdsLogic.h"

namespace bl {

void registerPuzzleComponents() {
    ComponentRegistry& registry = ComponentRegistry::instance();
    registry.add<WLiftToolAdsLogic>();
    registry.add<PuzzleLamp>();
    registry.add<PSegmentDisplay>();
    registry.add<PLiftControllerKey>();
    registry.add<PLiftControllerLogic>();
    registry.add<PLiftSettingsPuzzlePart>();
    registry.add<PLiftSettingsPuzzleLogic>();
    registry.add<PPolybiusGameButtons>();
    registry.add<PPolybiusGameLogic>();
}

}  // namespace bl
