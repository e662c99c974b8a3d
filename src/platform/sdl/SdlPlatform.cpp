/*
 * Answers the engine's questions about screen, language, clock and folders, and feeds it SDL's
 * events. Until attachWindow is called the screen size comes from the settings; afterwards
 * pumpEvents follows the window's resizes and passes the new size to the input translator too, so
 * reported size and pointer positions agree.
 */
#include "platform/sdl/SdlPlatform.h"

#include <ctime>
#include <filesystem>

#include <SDL.h>

#include "platform/sdl/GlWindow.h"

namespace bl {
namespace {

std::string userDataFolder() {
    char* path = SDL_GetPrefPath("", "Brasslock");
    // Without a preferences folder the current directory serves.
    if (!path) return ".";
    std::string folder(path);
    SDL_free(path);
    // SDL ends the path with a separator, which is dropped; the size test keeps a bare "/" whole.
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace

SdlPlatform::SdlPlatform(SdlPlatformSettings settings)
    : settings_(std::move(settings)),
      dataFolder_(settings_.dataFolder.empty() ? userDataFolder() : settings_.dataFolder),
      pixels_(settings_.screen) {
    // With no window yet, points and pixels are taken as equal, a scale of 1.
    translator_.setScreen(pixels_, pixels_);
}

std::string SdlPlatform::deviceLanguage() const {
    if (!settings_.language.empty()) return settings_.language;
    std::string code = "en";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL ends the list with an entry whose language is null, so an empty list leaves "en".
        // Language "de" with country "DE" gives "de_DE".
        if (locales[0].language) {
            code = locales[0].language;
            if (locales[0].country) code += std::string("_") + locales[0].country;
        }
        // The list and its strings are one allocation, so one free is enough, after code has
        // copied them.
        SDL_free(locales);
    }
    return code;
}

std::string SdlPlatform::platformName() const {
    const std::string system = SDL_GetPlatform();
    return system == "Android" || system == "iOS" ? system : "Desktop";
}

DeviceTime SdlPlatform::localTime() const {
    // As the headless clock reads it: sixty steps of 1/60 s must not come a hair short of a second.
    if (gameClock_) return gameClock_->plusSeconds(gameSeconds_ + 1e-6);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0: 124 and 0 mean January 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

bool SdlPlatform::captureScreenshot(const std::string& path) {
    // True from the handler may mean only that the request was accepted, as with one that queues
    // paths.
    if (!screenshot_) return false;
    // "Screenshots/Sreenshot01_…png" lands in the screenshot folder; absolute paths stay as they are.
    const std::filesystem::path file(path);
    return screenshot_(file.is_absolute() ? path : (std::filesystem::path(screenshotFolder()) / file).string());
}

void SdlPlatform::attachWindow(const GlWindow* window) {
    // The pointer is not owned: the window must outlive its use here, or be detached with nullptr,
    // which keeps the last size.
    window_ = window;
    followWindow();
}

void SdlPlatform::setScreen(glm::ivec2 windowPoints, glm::ivec2 pixels) {
    pixels_ = pixels;
    translator_.setScreen(windowPoints, pixels);
}

void SdlPlatform::followWindow() {
    if (window_) setScreen(window_->pointSize(), window_->pixelSize());
}

void SdlPlatform::pumpEvents(InputEvents& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            requestQuit();
        } else if (event.type == SDL_WINDOWEVENT) {
            // Handled inside the loop, so pointer events later in the same queue already use the
            // new scale.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) followWindow();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) translator_.releaseAll(input);
        } else {
            translator_.translate(event, input);
        }
    }
}

}  // namespace bl
