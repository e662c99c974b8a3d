/*
 * Turns a parsed command line into a run: runApp picks help, script, tour or window play and
 * returns the exit status. playInWindow settles the defaults and the save folder, then runs the
 * window with a WindowSession whose recording hooks startRecording fills in once the engine
 * exists. Those hooks and the bug report saver hold plain pointers into the recording, so the
 * steps after the window loop have a fixed order.
 */
#include "app/App.h"

#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameLaunch.h"
#include "app/RunScript.h"
#include "app/RunTour.h"
#include "app/SaveFolder.h"
#include "app/UserEnvironment.h"
#include "app/record/SessionRecording.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "game/ui/BugReportButton.h"
#ifdef BL_HAVE_SDL
#include "platform/sdl/WindowedGame.h"
#endif

namespace bl {
namespace {

#ifdef BL_HAVE_SDL
// The recording of a window session, wired to the window's input and steps and to the menu's bug report.
std::unique_ptr<SessionRecording> startRecording(Engine& engine, const AppOptions& options, const WindowOptions& window,
                                                 WindowSession& session) {
    SessionStart start;
    // The screen size comes from the platform, not from options.window; the other values are the
    // ones this run was set up with, so the record describes the same start.
    start.screen = engine.platform().screenSize();
    start.seed = options.seed;
    start.time = session.clockStart;
    start.language = window.language;
    start.saveFolder = window.dataFolder;
    auto recording = std::make_unique<SessionRecording>(start, options.record);
    // Checked before any hook is set, so a recording that could not start leaves the session and
    // the bug report saver as they were.
    if (!recording->problem().empty()) {
        std::cerr << "brasslock: " << recording->problem() << "\n";
        return nullptr;
    }
    // The hooks keep this plain pointer. It stays good after the return, since handing over the
    // unique_ptr does not move the recording itself, but the caller must keep the recording until
    // the window loop is over.
    SessionRecording* live = recording.get();
    session.input = &live->input();
    session.beforeStep = [live](Engine& engine) { live->beforeStep(engine); };
    session.atEnd = [live](Engine&) { live->finish(); };
    session.onResize = [live](glm::ivec2 pixels) { live->screenResized(pixels); };
    BugReportButton::saver() = [live] { return live->requestBugReport(); };
    return recording;
}

// The local time of day now, on the fixed date of replays.
DeviceTime clockNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    DeviceTime time;
    // parseTime sets the same date, so sessions with and without --time differ in the time of day
    // alone.
    time.year = 2026, time.month = 1, time.day = 15;
    time.hour = local.tm_hour, time.minute = local.tm_min, time.second = local.tm_sec;
    return time;
}
#endif

}  // namespace

int playInWindow(const AppOptions& options, const std::function<void(Engine&)>& beforeFrame) {
#ifdef BL_HAVE_SDL
    const UserEnvironment user;
    WindowOptions window;
    window.size = options.window;
    window.fullscreen = options.fullscreen;
    window.language = options.language.value_or(user.language());
    window.engine.assetsRoot = options.assetsDir;
    window.engine.seed = options.seed;
    const SaveFolder saves(options.saveDir.value_or(user.dataFolder()), options.freshSave, options.saveFrom);
    // A save folder with a problem ends the run before a window is opened.
    if (!saves.problem().empty()) {
        std::cerr << "brasslock: " << saves.problem() << "\n";
        return 2;
    }
    window.dataFolder = saves.path();
    std::error_code ignored;  // a folder that cannot be made shows up as a save that fails, with its message
    std::filesystem::create_directories(window.dataFolder, ignored);

    WindowSession session;
    session.beforeFrame = beforeFrame;
    session.clockStart = options.time.value_or(clockNow());
    std::unique_ptr<SessionRecording> recording;
    // The window gets the session's address while the recording hooks are still unset;
    // startRecording sets them from the callback below, through this same object.
    window.session = &session;
    const int status = runWindowedGame(window, [&](Engine& engine) {
        // The session is recorded from the first frame on (for a bug report, if not into --record's file).
        recording = startRecording(engine, options, window, session);
        if (!recording) return false;
        if (launchGame(engine, options.scene)) return true;
        std::cerr << "brasslock: the scene \"" << options.scene << "\" could not be loaded\n";
        return false;
    });
    if (recording && options.record) std::cerr << "brasslock: the session is recorded in " << *options.record << "\n";
    // The saver slot outlives this call and its lambda points into the recording, so it is emptied
    // before the recording goes.
    BugReportButton::saver() = nullptr;
    recording.reset();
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

int runApp(int argc, char** argv) {
    // Skips the program name; with argc 0 both ends are argv and the list is empty.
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
            return playInWindow(parsed.options);
    }
    // Reached only with a command value outside the four cases.
    return 2;
}

}  // namespace bl
