// SDL's video subsystem for as long as this lives. Where there is no display at all (no DISPLAY, no
// WAYLAND_DISPLAY, no SDL_VIDEODRIVER chosen) offscreen users get SDL's "offscreen" driver: EGL on
// Mesa, no X server needed.
#pragma once

#include <memory>
#include <string>

namespace bl {

class SdlVideo {
public:
    // allowOffscreen: fall back to the offscreen driver when no display can be reached.
    static std::unique_ptr<SdlVideo> start(bool allowOffscreen, std::string& error);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    std::string driverName() const;
    // Neither SDL_VIDEODRIVER nor a display is set.
    static bool noDisplayConfigured();

private:
    SdlVideo() = default;
};

}  // namespace bl
