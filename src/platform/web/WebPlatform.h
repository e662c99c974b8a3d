// The platform of the browser build: the canvas's size in device pixels, the browser's language and
// clock, the save folder kept in IndexedDB (see WebMain), Web Audio.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/platform/Platform.h"

namespace bl {

class WebPlatform : public Platform {
public:
    WebPlatform(std::string dataFolder, AudioDevice* audio);

    glm::ivec2 screenSize() const override { return pixels_; }
    std::string deviceLanguage() const override;
    std::string platformName() const override;
    DeviceTime localTime() const override;
    std::string dataFolder() const override { return dataFolder_; }
    AudioDevice* audioDevice() override { return audio_; }

    void setScreenPixels(glm::ivec2 pixels) { pixels_ = pixels; }

private:
    std::string dataFolder_;
    AudioDevice* audio_;
    glm::ivec2 pixels_{1, 1};
};

}  // namespace bl
