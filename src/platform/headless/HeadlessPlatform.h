// The platform of tests and play scripts: a virtual screen, a simulated clock that only moves when the
// runner steps it, a fixed device language, recorded sound and a save folder whose file operations can
// be made to fail.
#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/platform/Platform.h"
#include "platform/headless/FaultyFileSystem.h"
#include "platform/headless/RecordingAudioDevice.h"

namespace bl {

struct HeadlessSettings {
    glm::ivec2 screen{1280, 720};
    std::string language = "en";
    // The local time when the run starts; it advances with simulated time.
    DeviceTime startTime{2026, 1, 15, 12, 0, 0};
    std::string dataFolder = ".";
    float dpi = 0.0f;  // the screen's density in pixels per inch; 0: unknown
};

class HeadlessPlatform : public Platform {
public:
    // Saves the picture of the screen now to path; false when it could not.
    using ScreenshotHandler = std::function<bool(const std::string& path)>;

    explicit HeadlessPlatform(HeadlessSettings settings = {});

    glm::ivec2 screenSize() const override { return settings_.screen; }
    float screenDpi() const override { return settings_.dpi; }
    std::string deviceLanguage() const override { return settings_.language; }
    std::string platformName() const override { return "Desktop"; }
    DeviceTime localTime() const override;
    std::string dataFolder() const override { return settings_.dataFolder; }
    AudioDevice* audioDevice() override { return &audio_; }
    // Through the screenshot handler; false without one (a run that draws nothing).
    bool captureScreenshot(const std::string& path) override { return screenshot_ && screenshot_(path); }
    // A run that renders offscreen sets one; an empty handler takes it away again.
    void setScreenshotHandler(ScreenshotHandler handler) { screenshot_ = std::move(handler); }

    void setScreenSize(glm::ivec2 size) { settings_.screen = size; }
    void setScreenDpi(float dpi) { settings_.dpi = dpi; }
    void setDeviceLanguage(std::string code) { settings_.language = std::move(code); }
    // From now on the clock reads this time, then advances with simulated time again.
    void setLocalTime(const DeviceTime& time);
    // Moves the simulated clock on (the runner calls this every frame).
    void advance(double seconds) { elapsed_ += seconds; }
    double elapsedSeconds() const { return elapsed_; }

    RecordingAudioDevice& recordingAudio() { return audio_; }
    // The file operations of the save folder, for a SaveStore; make them fail with failNext().
    FaultyFileSystem* saveFiles() override { return &files_; }

private:
    HeadlessSettings settings_;
    double elapsed_ = 0.0;
    double clockSetAt_ = 0.0;  // elapsed seconds when startTime was last set
    RecordingAudioDevice audio_;
    FaultyFileSystem files_;
    ScreenshotHandler screenshot_;
};

}  // namespace bl
