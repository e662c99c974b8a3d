// The platform of the windowed game: the window's size, the system's language and clock, the user's data
// folder, the sound card, and SDL's events turned into the engine's input (see SdlInputTranslator).
// Closing the window asks the game to quit, as Platform::requestQuit does.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/platform/Platform.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/sdl/SdlInputTranslator.h"

namespace bl {

class AudioDevice;
class GlWindow;
class InputEvents;

struct SdlPlatformSettings {
    std::string dataFolder;  // empty: SDL's folder for the user's game data
    std::string language;    // empty: the system's preferred language
    glm::ivec2 screen{1280, 720};
};

class SdlPlatform : public Platform {
public:
    using ScreenshotHandler = std::function<bool(const std::string& path)>;

    explicit SdlPlatform(SdlPlatformSettings settings = {});

    glm::ivec2 screenSize() const override { return pixels_; }
    std::string deviceLanguage() const override;
    std::string platformName() const override;
    bool hasPlayer() const override { return true; }
    DeviceTime localTime() const override;
    std::string dataFolder() const override { return dataFolder_; }
    AudioDevice* audioDevice() override { return audio_; }
    // Saves the frame being drawn as PNG once it is finished (a relative path is taken from the screenshot
    // folder); false without a renderer.
    bool captureScreenshot(const std::string& path) override;

    // The window whose size the platform reports and whose resizes it follows (none: settings.screen).
    void attachWindow(const GlWindow* window);
    void setAudioDevice(AudioDevice* device) { audio_ = device; }
    void setScreenshotHandler(ScreenshotHandler handler) { screenshot_ = std::move(handler); }
    // The window in SDL's window coordinates and in drawable pixels.
    void setScreen(glm::ivec2 windowPoints, glm::ivec2 pixels);

    // From now on the clock reads start plus the game time advanced (a recorded session's clock).
    void useGameClock(const DeviceTime& start) { gameClock_ = start, gameSeconds_ = 0.0; }
    void advanceGameClock(double seconds) { gameSeconds_ += seconds; }

    // Reads every waiting SDL event: input into the engine's queue, window changes, quitting.
    void pumpEvents(InputEvents& input);

    // Saves are fsync'd and the save folder locked.
    SaveFileSystem* saveFiles() override { return &files_; }

private:
    void followWindow();

    SdlPlatformSettings settings_;
    std::string dataFolder_;
    glm::ivec2 pixels_;
    const GlWindow* window_ = nullptr;
    AudioDevice* audio_ = nullptr;
    ScreenshotHandler screenshot_;
    SdlInputTranslator translator_;
    PosixFileSystem files_;
    std::optional<DeviceTime> gameClock_;
    double gameSeconds_ = 0.0;
};

}  // namespace bl
