// The browser build's program: mounts the save folder from IndexedDB, then opens WebGL 2 on the page's
// canvas, loads the game scene and runs one frame per animation frame of the browser.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "app/GameLaunch.h"
#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "game/localisation/Words.h"
#include "platform/sdl/render/Renderer.h"
#include "platform/web/WebAudioDevice.h"
#include "platform/web/WebInput.h"
#include "platform/web/WebPlatform.h"

namespace bl {
namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kSaveFolder = "/saves";  // lives in IndexedDB
constexpr double kLongestStep = 0.1;           // after a stall (a hidden tab) the game resumes, not races

// clang-format off
// Mounts the save folder, reads it back from IndexedDB, then starts the game. Every file written, renamed
// or removed in the folder (the game's record, the services' records) marks it changed; the frame that
// changed it writes it back through Module.brasslockSaves.flush, one write at a time, and so does the
// page when it is hidden or left.
EM_JS(void, bl_web_mount_saves, (const char* folder), {
    const path = UTF8ToString(folder);
    const saves = {flushes: 0, busy: false, again: false, changed: false, problem: ""};
    const inFolder = function(file) { return typeof file === "string" && file.startsWith(path + "/"); };
    const close = FS.close, rename = FS.rename, unlink = FS.unlink;
    FS.close = function(stream) {
        if (stream && (stream.flags & 3) !== 0 && inFolder(stream.path)) saves.changed = true;
        return close.apply(FS, arguments);
    };
    FS.rename = function(from, to) {
        if (inFolder(from) || inFolder(to)) saves.changed = true;
        return rename.apply(FS, arguments);
    };
    FS.unlink = function(file) {
        if (inFolder(file)) saves.changed = true;
        return unlink.apply(FS, arguments);
    };
    saves.flush = function() {
        if (saves.busy) { saves.again = true; return; }
        saves.busy = true;
        FS.syncfs(false, function(error) {
            saves.busy = false;
            saves.flushes++;
            if (error) {
                saves.problem = String(error);
                console.warn("Saves not written to IndexedDB: " + error);
            }
            if (saves.again) { saves.again = false; saves.flush(); }
        });
    };
    Module.brasslockSaves = saves;
    document.addEventListener("visibilitychange", function() {
        if (document.visibilityState === "hidden") saves.flush();
    });
    window.addEventListener("pagehide", saves.flush);
    try { FS.mkdir(path); } catch (e) {}
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function(error) {
        if (error) console.warn("Saves could not be read from IndexedDB, the game starts fresh: " + error);
        Module._bl_web_start();
    });
});
EM_JS(void, bl_web_flush_saves, (), { Module.brasslockSaves.flush(); });
EM_JS(int, bl_web_saves_changed, (), {
    const changed = Module.brasslockSaves.changed;
    Module.brasslockSaves.changed = false;
    return changed ? 1 : 0;
});
EM_JS(void, bl_web_first_frame, (), { if (Module.onFirstFrame) Module.onFirstFrame(); });
EM_JS(void, bl_web_stopped, (const char* why), { if (Module.onStopped) Module.onStopped(UTF8ToString(why)); });
EM_JS(int, bl_web_samples, (), { return Module.multisampling === undefined ? 4 : Module.multisampling | 0; });
// clang-format on

struct WebGame {
    std::unique_ptr<WebAudioDevice> speakers;
    std::unique_ptr<WebPlatform> platform;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<WebInput> input;
    glm::ivec2 pixels{0, 0};
    double lastMs = 0.0;
    int swapInterval = 1;
    bool drawn = false;
};

WebGame* gGame = nullptr;  // lives as long as the page

// The canvas fills the page: its drawing buffer follows its CSS size times the device pixel ratio.
void followScreen(WebGame& game) {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    const glm::ivec2 pixels{std::max(1, static_cast<int>(std::lround(cssWidth * ratio))),
                            std::max(1, static_cast<int>(std::lround(cssHeight * ratio)))};
    if (pixels != game.pixels) {
        emscripten_set_canvas_element_size(kCanvas, pixels.x, pixels.y);
        game.pixels = pixels;
        game.platform->setScreenPixels(pixels);
    }
    game.input->setScreen({static_cast<float>(cssWidth), static_cast<float>(cssHeight)}, pixels);
}

// A message of the page in the player's language: the game's once it has one, the browser's before.
std::string pageWords(const WordArray& words) {
    if (gGame && gGame->engine) return Words::local(words);
    const std::string browserLanguage = WebPlatform(kSaveFolder, nullptr).deviceLanguage();
    return words[languageIndex(Words::GetSystemLang(browserLanguage))];
}

void stop(const std::string& why) {
    Log::error(why);
    emscripten_cancel_main_loop();
    bl_web_stopped(why.c_str());
}

void frame() {
    WebGame& game = *gGame;
    followScreen(game);
    const double now = emscripten_get_now();
    const double step = game.lastMs > 0.0 ? std::clamp((now - game.lastMs) / 1000.0, 0.0, kLongestStep) : 1.0 / 60;
    game.lastMs = now;
    game.engine->step(static_cast<float>(step));
    game.renderer->render(*game.engine, 0, game.pixels);
    if (bl_web_saves_changed()) bl_web_flush_saves();
    if (!game.drawn) {
        game.drawn = true;
        bl_web_first_frame();
    }
    // The game asks for 30 or 60 frames a second; the browser draws at the screen's rate.
    const int interval = std::max(1, 60 / std::max(1, game.platform->targetFrameRate()));
    if (interval != game.swapInterval) {
        game.swapInterval = interval;
        emscripten_set_main_loop_timing(EM_TIMING_RAF, interval);
    }
    if (game.platform->quitRequested()) {
        bl_web_flush_saves();
        stop(pageWords(Words::gameEndedWords));
    }
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (event->hidden && gGame && gGame->input) gGame->input->releaseAll();
    return EM_FALSE;
}

bool openGl(std::string& problem) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;  // the renderer smooths edges itself
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0) {
        problem = pageWords(Words::noWebGlWords);
        return false;
    }
    emscripten_webgl_make_context_current(context);
    return true;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void bl_web_start() {
    std::string problem;
    if (!openGl(problem)) return stop(problem);
    auto* game = new WebGame();
    gGame = game;
    game->renderer = Renderer::create({bl_web_samples()}, problem);
    if (!game->renderer) return stop(pageWords(Words::cannotDrawWords) + " " + problem);
    game->speakers = WebAudioDevice::open(problem);
    if (!game->speakers) Log::warning("The game runs without sound: " + problem);
    game->platform = std::make_unique<WebPlatform>(kSaveFolder, game->speakers.get());
    game->engine = std::make_unique<Engine>(*game->platform, EngineOptions{BL_WEB_ASSETS, 1});
    game->input = std::make_unique<WebInput>(game->engine->input());
    followScreen(*game);
    game->engine->audio().attach(game->speakers.get());
    if (!launchGame(*game->engine, "GameScene")) return stop("The game scene could not be loaded.");
    game->input->listen(kCanvas);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
    emscripten_set_main_loop(frame, 0, 0);
}

}  // namespace bl

int main() {
    bl::bl_web_mount_saves(bl::kSaveFolder);
    return 0;
}
