/*
 * Registers the engine's component types and then those of each game module, in a single pass.
 */
#include "game/GameModules.h"

#include "engine/assets/ComponentRegistry.h"

namespace bl {

void registerGameComponents() {
    static bool done = false;
    if (done) return;
    // Set ahead of the calls, so a nested call returns at once.
    done = true;
    registerEngineComponents();
    registerCoreGameComponents();
    registerAudioGameComponents();
    registerRoomComponents();
    registerRoomScriptComponents();
    registerPuzzleComponents();
    registerInventoryComponents();
    registerInterfaceComponents();
    registerHintComponents();
    registerServiceComponents();
    registerLocalisationComponents();
}

}  // namespace bl
