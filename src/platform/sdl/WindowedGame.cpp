// The frame loop: events → engine step → draw → pending screenshots → present → sleep.
#include "platform/sdl/WindowedGame.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/GlWindow.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/sdl/render/Renderer.h"

namespace bl {
namespace {

constexpr int kSmoothEdgeSamples = 4;

// As near the process's start as this program can see: static objects are made before main runs.
const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();

double millisecondsSinceStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart).count();
}

std::string oneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

int cannotOpen(const std::string& why) {
    std::cerr << "brasslock: cannot open the game window: " << why << "\n";
    if (SdlVideo::noDisplayConfigured())
        std::cerr << "There is no display here (DISPLAY and WAYLAND_DISPLAY are unset). Run it under a virtual\n"
                     "display with `xvfb-run -a brasslock play`, or headless with `brasslock script FILE`.\n";
    return 2;
}

}  // namespace

int runWindowedGame(const WindowOptions& options, const std::function<bool(Engine&)>& loadScene) {
    std::string problem;
    const std::unique_ptr<SdlVideo> video = SdlVideo::start(false, problem);
    if (!video) return cannotOpen(problem);
    const std::unique_ptr<GlWindow> window =
        GlWindow::open({options.title, options.size, options.fullscreen, false}, problem);
    if (!window) return cannotOpen(problem);
    Log::info("Drawing with " + window->description());
    const int samples = options.multisampling >= 0 ? options.multisampling
                        : window->isSoftware()     ? 0
                                                   : kSmoothEdgeSamples;
    const std::unique_ptr<Renderer> renderer = Renderer::create({samples}, problem);
    if (!renderer) return cannotOpen(problem);

    SdlPlatform platform({options.dataFolder, options.language, options.size});
    platform.attachWindow(window.get());
    std::unique_ptr<SdlAudioDevice> speakers = SdlAudioDevice::open(problem);
    if (!speakers) Log::warning("The game runs without sound: " + problem);
    platform.setAudioDevice(speakers.get());
    std::vector<std::string> screenshots;
    platform.setScreenshotHandler([&screenshots](const std::string& path) {
        screenshots.push_back(path);
        return true;
    });

    int status = 0;
    {
        Engine engine(platform, options.engine);
        engine.audio().attach(speakers.get());
        if (!loadScene(engine)) {
            status = 1;
        } else {
            FramePacer pacer;
            bool launched = false;
            uint64_t drawn = 0, kept = 0;
            while (!platform.quitRequested()) {
                const double step = pacer.beginFrame();
                platform.pumpEvents(engine.input());
                if (platform.quitRequested()) break;
                engine.step(static_cast<float>(step));
                window->makeCurrent();
                // A picture that would come out the same is not drawn again: the last one stays on screen. A
                // screenshot reads the back buffer, so it always gets a fresh picture.
                if (platform.takeRedrawRequest() || !screenshots.empty()) renderer->invalidate();
                if (!renderer->render(engine, 0, window->pixelSize(), true)) {
                    ++kept;
                    pacer.endFrame(platform.targetFrameRate());
                    continue;
                }
                ++drawn;
                for (const std::string& path : screenshots)
                    if (!Renderer::readPixels(0, window->pixelSize()).savePng(path, problem))
                        Log::error("Screenshot not saved: " + problem);
                screenshots.clear();
                window->present();
                if (!launched) {
                    launched = true;
                    Log::info("Launch: the first frame is on screen " + oneDecimal(millisecondsSinceStart()) +
                              " ms after the start");
                }
                pacer.endFrame(platform.targetFrameRate());
            }
            Log::info("Frames: " + std::to_string(drawn) + " drawn, " + std::to_string(kept) +
                      " unchanged and left on screen");
        }
        engine.audio().attach(nullptr);
    }
    return status;
}

}  // namespace bl
