// Each game module registers its component types and bindable methods with the asset loader here.
#pragma once

namespace bl {
void registerCoreGameComponents();      // game/core: MainScript, MakeScreenshotByKey
void registerAudioGameComponents();     // game/audio: AudioManager
void registerRoomComponents();          // game/rooms: room view, backdrops, camera controller, room base
void registerRoomScriptComponents();    // game/rooms/scripts: one room script per room
void registerPuzzleComponents();        // game/puzzles
void registerInventoryComponents();     // game/inventory: inventory bar, slots, close-up
void registerInterfaceComponents();     // game/ui: controls, menus, start screen, question, messages
void registerHintComponents();          // game/hints
void registerServiceComponents();       // game/services: advertisements, consent, achievements
void registerLocalisationComponents();  // game/localisation: WordsLabel

// All of the above, once.
void registerGameComponents();
}  // namespace bl
