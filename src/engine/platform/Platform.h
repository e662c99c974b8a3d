// What the engine needs from the machine it runs on. The headless platform (tests, scripts) and the
// SDL platform (window, GL, audio device) implement it; engine and game code never reach the OS otherwise.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/platform/DeviceTime.h"

namespace bl {

class AudioDevice;
class SaveFileSystem;

class Platform {
public:
    virtual ~Platform() = default;

    // Screen (or window) size in pixels.
    virtual glm::ivec2 screenSize() const = 0;
    // The device language as an ISO code ("fr", "pt_BR", "uk").
    virtual std::string deviceLanguage() const = 0;
    // "Android", "iOS" or "Desktop": chooses the advertisement unit pair.
    virtual std::string platformName() const = 0;
    // The local date and time now.
    virtual DeviceTime localTime() const = 0;
    // The folder of the save store (the user's data folder, or --save-dir).
    virtual std::string dataFolder() const = 0;
    // The file operations of the save store in dataFolder(); nullptr: the real disk.
    virtual SaveFileSystem* saveFiles() { return nullptr; }
    // Where pictures from the screenshot key go.
    virtual std::string screenshotFolder() const { return dataFolder(); }

    // The sound output, or nullptr when none could be opened (the game then runs silently).
    virtual AudioDevice* audioDevice() { return nullptr; }
    // A person plays (a window or a page), so work worth doing ahead of need is done ahead (headless
    // runs do it when it is needed).
    virtual bool hasPlayer() const { return false; }

    virtual void setTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    int targetFrameRate() const { return targetFrameRate_; }
    // Mipmap levels a renderer skips: 1 draws textures at half resolution (the low graphics setting).
    virtual void setTextureMipmapLimit(int levels) { textureMipmapLimit_ = levels; }
    int textureMipmapLimit() const { return textureMipmapLimit_; }

    // Asks the program to end after this frame.
    virtual void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Writes the last rendered frame as PNG; false when there is no renderer.
    virtual bool captureScreenshot(const std::string& path) { return false; }

private:
    int targetFrameRate_ = 60;
    int textureMipmapLimit_ = 0;
    bool quitRequested_ = false;
};

}  // namespace bl
