#include "app/App.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameLaunch.h"
#include "app/RunScript.h"
#include "app/RunTour.h"
#include "app/SaveFolder.h"
#include "app/UserEnvironment.h"
#ifdef BL_HAVE_SDL
#include "platform/sdl/WindowedGame.h"
#endif

namespace bl {
namespace {

int play(const AppOptions& options) {
#ifdef BL_HAVE_SDL
    const UserEnvironment user;
    WindowOptions window;
    window.size = options.window;
    window.fullscreen = options.fullscreen;
    window.dpi = options.dpi;
    window.language = options.language.value_or(user.language());
    window.engine.assetsRoot = options.assetsDir;
    window.engine.seed = options.seed;
    const SaveFolder saves(options.saveDir.value_or(user.dataFolder()), options.freshSave, options.saveFrom);
    if (!saves.problem().empty()) {
        std::cerr << "brasslock: " << saves.problem() << "\n";
        return 2;
    }
    window.dataFolder = saves.path();
    std::error_code ignored;  // a folder that cannot be made shows up as a save that fails, with its message
    std::filesystem::create_directories(window.dataFolder, ignored);

    const int status = runWindowedGame(window, [&options](Engine& engine) {
        if (launchGame(engine, options.scene)) return true;
        std::cerr << "brasslock: the scene \"" << options.scene << "\" could not be loaded\n";
        return false;
    });
    closeGameModel();
    return status;
#else
    std::cerr << "brasslock: this brasslock was built without the window platform (SDL2 and libepoxy), so it "
                 "cannot open a window.\n"
                 "scripts/setup installs them, then build again; or run the game headless: "
                 "brasslock script FILE [options] (see brasslock --help).\n";
    return 2;
#endif
}

}  // namespace

int runApp(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CommandLine::Result parsed = CommandLine::parse(args, BL_ASSETS_DIR);
    if (!parsed.ok()) {
        std::cerr << "brasslock: " << parsed.error << "\n" << CommandLine::usage();
        return 2;
    }
    switch (parsed.options.command) {
        case AppOptions::Command::Help:
            std::cout << CommandLine::usage();
            return 0;
        case AppOptions::Command::Script:
            return runScript(parsed.options);
        case AppOptions::Command::Tour:
            return runTour(parsed.options);
        case AppOptions::Command::Play:
            return play(parsed.options);
    }
    return 2;
}

}  // namespace bl
