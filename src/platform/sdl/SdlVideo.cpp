/*
 * Starts SDL video and shuts it down with the object's life. start sets its hints before the
 * subsystem, because SDL chooses the video driver while initialising.
 */
#include "platform/sdl/SdlVideo.h"

#include <cstdlib>

#include <SDL.h>

namespace bl {
namespace {
// A variable set to an empty string counts as not set.
bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}
}  // namespace

bool SdlVideo::noDisplayConfigured() {
    return !isSet("SDL_VIDEODRIVER") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY");
}

std::unique_ptr<SdlVideo> SdlVideo::start(bool allowOffscreen, std::string& error) {
    // Touch makes no mouse and mouse makes no touch: each device reports once.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL holds the screensaver off by default; this lets it run.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (allowOffscreen && noDisplayConfigured()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video does not start: ") + SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SdlVideo>(new SdlVideo());
}

SdlVideo::~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

std::string SdlVideo::driverName() const {
    const char* name = SDL_GetCurrentVideoDriver();
    // SDL returns null while no driver is running, and a std::string must not be built from that.
    return name ? name : "";
}

}  // namespace bl
