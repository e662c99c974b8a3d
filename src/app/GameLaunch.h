// What every run of the game does before its first frame, headless or in a window: the game's components
// are registered, a fresh game model keeps its record in the platform's save folder and takes its first
// language from the device, and the game scene is put into the engine. Services add their achievement
// and leaderboard reporters to the model when their scene object wakes.
#pragma once

#include <string>

namespace bl {

class Engine;
class Node;
class Platform;

// A fresh model for this run (one run per process: the state stack and the bus are not cleared).
void prepareGameModel(Platform& platform);
// prepareGameModel, then the scene; its root, or nullptr after the asset store has logged why.
Node* launchGame(Engine& engine, const std::string& scenePath);
// At the end of a run: the model lets go of its store, whose file operations belong to the platform.
void closeGameModel();

// Calls closeGameModel when it goes: declare it after the platform (or the runner that owns it), so the
// model lets go of its store before the platform's files go.
struct GameModelRelease {
    GameModelRelease() = default;
    GameModelRelease(const GameModelRelease&) = delete;
    GameModelRelease& operator=(const GameModelRelease&) = delete;
    ~GameModelRelease() { closeGameModel(); }
};

}  // namespace bl
