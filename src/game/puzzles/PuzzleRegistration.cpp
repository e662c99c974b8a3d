// Registers the puzzle component types with the asset loader.
#include "engine/assets/ComponentRegistry.h"
#include "game/GameModules.h"
#include "game/puzzles/BBarBottlePuzzleLogic.h"
#include "game/puzzles/BSafePuzzleLogic.h"
#include "game/puzzles/BTerminalPuzzleLogic.h"
#include "game/puzzles/BValvePuzzleLogic.h"
#include "game/puzzles/CBiometricPuzzleLogic.h"
#include "game/puzzles/CWirePuzzleLogic.h"
#include "game/puzzles/GKeyPuzzleLogic.h"
#include "game/puzzles/LConsolePuzzleLogic.h"
#include "game/puzzles/LPowerPuzzleLogic.h"
#include "game/puzzles/R412NumberBlockPuzzleLogic.h"
#include "game/puzzles/PLiftControllerKey.h"
#include "game/puzzles/PLiftControllerLogic.h"
#include "game/puzzles/PLiftSettingsPuzzleLogic.h"
#include "game/puzzles/PLiftSettingsPuzzlePart.h"
#include "game/puzzles/PPolybiusGameButtons.h"
#include "game/puzzles/PPolybiusGameLogic.h"
#include "game/puzzles/PSegmentDisplay.h"
#include "game/puzzles/PuzzleLamp.h"
#include "game/puzzles/ABookPuzzleLogic.h"
#include "game/puzzles/AFurniturePuzzleLogic.h"
#include "game/puzzles/SBoxesPuzzleLogic.h"
#include "game/puzzles/GKeyPuzzleLogic.h"
#include "game/puzzles/R637RemoteControlPuzzleLogic.h"
#include "game/puzzles/WLiftToolAdsLogic.h"

namespace bl {

// Each type is added by its own call, with the type as template argument, so a new component needs
// both its header above and a line here. A puzzle's logic and its parts are separate types, and
// adding one does not add the other.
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
    registry.add<LPowerPuzzlePart>();
    registry.add<LPowerPuzzleLogic>();
    registry.add<LConsolePuzzlePart>();
    registry.add<LConsolePuzzleLogic>();
    // The number block logic looks this part up on each block. A block without it ignores taps and
    // adds no digit to the reading, so the panel needs both types.
    registry.add<R412NumberBlockPart>();
    registry.add<R412NumberBlockPuzzleLogic>();
    registry.add<GKeyPuzzleLogic>();
    registry.add<BBarBottlePuzzlePart>();
    registry.add<BBarBottlePuzzleLogic>();
    registry.add<BSafePuzzlePart>();
    registry.add<BSafePuzzleLogic>();
    registry.add<BTerminalPuzzlePart>();
    registry.add<BTerminalPuzzleLogic>();
    registry.add<BValvePuzzlePart>();
    registry.add<BValvePuzzleLogic>();
    // Lamps are not tied to one puzzle: the static helpers of PuzzleLamp work on whatever node
    // carries one.
    registry.add<PuzzleLamp>();
    // The arcade game writes its score to this component when the ScoreText object carries one.
    registry.add<PSegmentDisplay>();
    registry.add<PLiftControllerKey>();
    registry.add<PLiftControllerLogic>();
    registry.add<PLiftSettingsPuzzlePart>();
    registry.add<PLiftSettingsPuzzleLogic>();
    // PPolybiusGameLogic reads the side from this component on the pressed button. Without it a
    // press can still start a game, but cannot turn the ship.
    registry.add<PPolybiusGameButtons>();
    registry.add<PPolybiusGameLogic>();
    ComponentRegistry::instance().add<WLiftToolAdsLogic>();
    ComponentRegistry::instance().add<GKeyPuzzleLogic>();
    registry.add<R637RemoteControlPuzzleLogic>();
    registry.add<R637RemoteControlButton>();
}

}  // namespace bl
