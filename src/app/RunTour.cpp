#include "app/RunTour.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "app/AppOptions.h"
#include "app/GameLaunch.h"
#include "app/GameTour.h"
#include "app/RunSettings.h"
#include "app/SaveFolder.h"
#include "game/core/GameModel.h"
#include "game/services/StandInAnswers.h"
#include "platform/headless/HeadlessRunner.h"
#ifdef BL_HAVE_SDL
#include "platform/sdl/FrameTimeReport.h"
#endif
#include "platform/sdl/Tour.h"

namespace bl {

#ifdef BL_HAVE_SDL
// Frames timed at each stop of a timed tour: half a second of the game running on.
constexpr int kTimedFramesPerStop = 30;
#endif

int runTour(const AppOptions& options) {
#ifndef BL_HAVE_SDL
    std::cerr << "brasslock: this brasslock was built without the window platform (SDL2 and libepoxy), so it "
                 "cannot draw the tour; scripts/setup installs them, then build again.\n";
    return 2;
#else
    std::error_code error;
    std::filesystem::create_directories(options.tourFolder, error);
    if (error) {
        std::cerr << "brasslock: cannot create " << options.tourFolder << ": " << error.message() << "\n";
        return 2;
    }
    // A tour must never touch a player's saved game: a temporary save folder unless one is given.
    const SaveFolder saves(options.saveDir, options.freshSave, options.saveFrom);
    if (!saves.problem().empty()) {
        std::cerr << "brasslock: " << saves.problem() << "\n";
        return 2;
    }
    // Nobody is there to answer the stand-in services: the form is agreed to, advertisements close at once.
    StandInAnswers::consent() = StandInAnswers::Consent::Agree;
    StandInAnswers::ad() = StandInAnswers::Ad::Close;
    HeadlessRunner runner(headlessSettings(options, saves.path()), engineOptions(options));
    const GameModelRelease releaseModel;
    if (!launchGame(runner.engine(), options.scene)) {
        std::cerr << "brasslock: the scene \"" << options.scene << "\" could not be loaded\n";
        return 1;
    }
    runner.step();  // the first frame: layout, starts
    if (options.highGraphics) GameModel::Instance().SetGraphicsState(*options.highGraphics);
    GameTour tour(runner, options.assetsDir);
    if (options.frameTimes.empty()) return bl::runTour(runner, options.tourFolder, tour.stops());
    const bool high = GameModel::Instance().GraphicsState();
    FrameTimeReport report(frameGoalMs(high), high ? "high" : "low");
    const int status = bl::runTour(runner, options.tourFolder, tour.stops(), {kTimedFramesPerStop, &report});
    std::ofstream out(options.frameTimes);
    report.write(out);
    if (!out.flush()) {
        std::cerr << "brasslock: cannot write the frame times to " << options.frameTimes << "\n";
        return 2;
    }
    return status;
#endif
}

}  // namespace bl
