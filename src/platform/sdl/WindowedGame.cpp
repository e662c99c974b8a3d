// The frame loop: events → engine step → draw → pending screenshots → present → sleep.
#include "platform/sdl/WindowedGame.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/GlWindow.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/sdl/render/Renderer.h"

namespace bl {
namespace {

// Used when the options leave multisampling open and a GPU draws.
constexpr int kSmoothEdgeSamples = 4;
constexpr double kFixedStep = 1.0 / 60.0;  // a session's step, as long as a headless frame
// Six steps are 0.1 s of game time, the most one drawn frame can advance a session.
constexpr int kMostStepsPerFrame = 6;

// As near the process's start as this program can see: static objects are made before main runs.
const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();

double millisecondsSinceStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart).count();
}

// Rounds to one decimal: 12.37 becomes "12.4".
std::string oneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Returns the exit status as well as printing, so a failed setup stage can end with a single
// return.
int cannotOpen(const std::string& why) {
    std::cerr << "brasslock: cannot open the game window: " << why << "\n";
    if (SdlVideo::noDisplayConfigured())
        std::cerr << "There is no display here (DISPLAY and WAYLAND_DISPLAY are unset). Run it under a virtual\n"
                     "display with `xvfb-run -a brasslock play`, or headless with `brasslock script FILE`.\n";
    return 2;
}

}  // namespace

// Each stage builds on the earlier ones: video, window, renderer, platform, engine. As locals they
// are destroyed in reverse, so the renderer goes while its context still exists. Returns 2 when
// the window or renderer cannot be had, 1 when loadScene fails, otherwise 0; missing sound is only
// a warning.
int runWindowedGame(const WindowOptions& options, const std::function<bool(Engine&)>& loadScene) {
    std::string problem;
    // Without a display SDL may still find a driver that draws where nobody sees it, at full speed, forever.
    if (SdlVideo::noDisplayConfigured()) return cannotOpen("there is no display");
    const std::unique_ptr<SdlVideo> video = SdlVideo::start(false, problem);
    if (!video) return cannotOpen(problem);
    const std::unique_ptr<GlWindow> window =
        GlWindow::open({options.title, options.size, options.fullscreen, false}, problem);
    if (!window) return cannotOpen(problem);
    Log::info("Drawing with " + window->description());
    // A negative option means choose here: -1 gives 0 samples on a software renderer and 4 on a
    // GPU, while an explicit 0 or 8 is taken as it is.
    const int samples = options.multisampling >= 0 ? options.multisampling
                        : window->isSoftware()     ? 0
                                                   : kSmoothEdgeSamples;
    const std::unique_ptr<Renderer> renderer = Renderer::create({samples, true}, problem);
    if (!renderer) return cannotOpen(problem);

    SdlPlatform platform({options.dataFolder, options.language, options.size, options.dpi});
    platform.attachWindow(window.get());
    std::unique_ptr<SdlAudioDevice> speakers = SdlAudioDevice::open(problem);
    if (!speakers) Log::warning("The game runs without sound: " + problem);
    platform.setAudioDevice(speakers.get());
    std::vector<std::string> screenshots;
    // Only queues the path, since the frame is not drawn yet. True means the request was taken; a
    // failed write shows up only in the log.
    platform.setScreenshotHandler([&screenshots](const std::string& path) {
        screenshots.push_back(path);
        return true;
    });

    int status = 0;
    {
        Engine engine(platform, options.engine);
        engine.audio().attach(speakers.get());
        if (!loadScene(engine)) {
            // The loop is skipped, but the audio is still detached below.
            status = 1;
        } else {
            FramePacer pacer;
            WindowSession* session = options.session;
            // Set before the first step, so the session never sees the system's time in the loop.
            if (session) platform.useGameClock(session->clockStart);
            double unstepped = 0.0;  // real time the fixed steps have not caught up with yet
            glm::ivec2 drawn = window->pixelSize();
            bool launched = false;
            uint64_t framesDrawn = 0, framesKept = 0;
            while (!platform.quitRequested()) {
                const double step = pacer.beginFrame();
                if (session && session->beforeFrame) session->beforeFrame(engine);
                // A session with its own queue receives the events in place of the engine and
                // decides what to pass on.
                if (session && session->input)
                    platform.pumpEvents(*session->input);
                else
                    platform.pumpEvents(engine.input());
                // A quit found among the events ends the loop with no further step or drawing.
                if (platform.quitRequested()) break;
                if (!session) {
                    engine.step(static_cast<float>(step));
                } else {
                    // Compared before drawn is updated, so each change is reported once and ahead
                    // of the steps that run at the new size.
                    if (window->pixelSize() != drawn && session->onResize) session->onResize(window->pixelSize());
                    drawn = window->pixelSize();
                    unstepped += step;
                    // Half a step owed is enough to run one, so a frame slightly under 1/60 s
                    // still steps instead of giving none now and two later. A 0.010 s frame runs
                    // one step and leaves about -0.0067 s, which the next frame pays back.
                    for (int steps = 0; unstepped >= kFixedStep * 0.5 && steps < kMostStepsPerFrame; ++steps) {
                        if (session->beforeStep) session->beforeStep(engine);
                        platform.advanceGameClock(kFixedStep);
                        engine.step(static_cast<float>(kFixedStep));
                        unstepped -= kFixedStep;
                        // Leaves only the step loop; this frame still goes through drawing before
                        // the outer loop ends.
                        if (platform.quitRequested()) break;
                    }
                    // After a 0.5 s frame, six steps leave 0.4 s owed; this cuts it to one step,
                    // so the game does not race to catch up.
                    unstepped = std::min(unstepped, kFixedStep);  // a stall is not made up for
                }
                window->makeCurrent();
                // A picture that would come out the same is not drawn again: the last one stays on screen. A
                // screenshot reads the back buffer, so it always gets a fresh picture.
                if (platform.takeRedrawRequest() || !screenshots.empty()) renderer->invalidate();
                // False means the picture was kept. It must not be presented, because the back
                // buffer's content is undefined after a swap. Screenshots still queued wait for
                // the next frame.
                if (!renderer->render(engine, 0, window->pixelSize(), true)) {
                    ++framesKept;
                    // Kept frames are paced too: with vsync off the loop would otherwise spin at
                    // full speed.
                    pacer.endFrame(platform.targetFrameRate());
                    continue;
                }
                ++framesDrawn;
                // Read before present, while the back buffer still holds this picture.
                for (const std::string& path : screenshots)
                    if (!Renderer::readPixels(0, window->pixelSize()).savePng(path, problem))
                        Log::error("Screenshot not saved: " + problem);
                // Cleared even when a save failed, so a bad path is not tried again each frame.
                screenshots.clear();
                window->present();
                if (!launched) {
                    launched = true;
                    Log::info("Launch: the first frame is on screen " + oneDecimal(millisecondsSinceStart()) +
                              " ms after the start");
                }
                pacer.endFrame(platform.targetFrameRate());
            }
            // Runs while the engine is still alive, and not at all when the scene failed to load.
            if (session && session->atEnd) session->atEnd(engine);
            Log::info("Frames: " + std::to_string(framesDrawn) + " drawn, " + std::to_string(framesKept) +
                      " unchanged and left on screen");
        }
        // Detached while both engine and speakers exist; the engine is destroyed at the end of
        // this block, the speakers later.
        engine.audio().attach(nullptr);
    }
    return status;
}

}  // namespace bl
