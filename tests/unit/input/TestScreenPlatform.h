// A platform with a 1280×720 screen and nothing else, for tests that run a whole engine.
#pragma once

#include <string>

#include "engine/platform/Platform.h"

namespace bl {

class TestScreenPlatform : public Platform {
public:
    glm::ivec2 screenSize() const override { return {1280, 720}; }
    std::string deviceLanguage() const override { return "en"; }
    std::string platformName() const override { return "Desktop"; }
    DeviceTime localTime() const override { return {}; }
    std::string dataFolder() const override { return "."; }
};

}  // namespace bl
