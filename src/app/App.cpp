#include "app/App.h"

#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/RunScript.h"

namespace bl {
namespace {

int play(const AppOptions&) {
#ifdef BL_HAVE_SDL
    // The window platform's entry point goes here once it exists: it makes its platform and engine, then
    // calls launchGame(engine, options.scene) (app/GameLaunch.h) before its first frame, as runScript does.
#endif
    std::cerr << "brasslock: no window platform is built yet.\n"
                 "Run the game headless instead: brasslock script FILE [options] (see brasslock --help).\n";
    return 2;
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
        case AppOptions::Command::Play:
            return play(parsed.options);
    }
    return 2;
}

}  // namespace bl
