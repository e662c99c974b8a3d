// `brasslock play`: the game in a window with real sound, mouse and touch, at the frame rate the game
// asks for. The screenshot key's pictures are the finished frame in which the key went down.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/platform/DeviceTime.h"

namespace bl {

class InputEvents;

// What watches a session in the window (the recorder): with one, the game runs in fixed steps of 1/60 s
// (as many as the time that passed asks for) and its clock runs with game time, so what happened can be
// played again headless to the same end.
struct WindowSession {
    InputEvents* input = nullptr;                     // the window's input goes here first (none: the engine)
    std::function<void(Engine&)> beforeStep;          // before each step of 1/60 s
    std::function<void(Engine&)> atEnd;               // after the last step, the engine still whole
    std::function<void(Engine&)> beforeFrame;         // before each frame's events are read (tests add theirs)
    std::function<void(glm::ivec2 pixels)> onResize;  // the drawable size changed during the session
    DeviceTime clockStart;                            // the game's clock at the first step
};

struct WindowOptions {
    glm::ivec2 size{1280, 720};  // --window WxH
    bool fullscreen = false;     // --fullscreen
    std::string title = "Brasslock";
    std::string dataFolder;  // --save-dir; empty: the user's data folder
    std::string language;    // --lang; empty: the system's
    EngineOptions engine;    // --assets, --seed
    int multisampling = -1;  // samples per pixel; -1: 4 on a GPU, none on a software rasteriser
    WindowSession* session = nullptr;
};

// Opens the window, lets loadScene fill the engine's scene (false: it could not, and has said why) and
// runs frames until the window is closed or the game quits. Returns 0 after a normal end, 1 when the
// scene did not load, 2 when no window or GL could be had (with a message on stderr saying what to do).
int runWindowedGame(const WindowOptions& options, const std::function<bool(Engine&)>& loadScene);

}  // namespace bl
