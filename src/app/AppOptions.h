// Everything the command line can ask of brasslock, with the defaults a bare `brasslock` uses.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/platform/DeviceTime.h"

namespace bl {

struct AppOptions {
    enum class Command { Play, Script, Tour, Help };

    // The game scene asset, loaded when no --scene is given.
    static constexpr const char* gameScene = "GameScene";

    Command command = Command::Play;
    std::string scriptFile;               // script FILE
    std::string tourFolder;               // tour DIR
    std::optional<std::string> saveDir;   // --save-dir; none: the user's data folder (play) or a temporary one (script)
    bool freshSave = false;               // --fresh-save: empty the save folder first
    std::optional<std::string> saveFrom;  // --save-from DIR: start from a copy of the saves in DIR
    std::optional<std::string> language;  // --lang; none: the system's (play) or "en" (script)
    uint64_t seed = 1;                    // --seed
    std::string assetsDir;                // --assets; the compiled-in assets folder by default
    glm::ivec2 screen{1280, 720};         // --screen WxH
    std::optional<DeviceTime> time;       // --time HH:MM:SS (the date stays fixed in headless runs)
    std::string scene = gameScene;        // --scene: an asset path, or a .json file anywhere
    glm::ivec2 window{1280, 720};         // --window WxH: the game window's size
    bool fullscreen = false;              // --fullscreen
    bool render = false;                  // --render: a script run draws its frames, so screenshots work
    std::optional<std::string> record;    // --record FILE: play writes the session as a play script
};

}  // namespace bl
