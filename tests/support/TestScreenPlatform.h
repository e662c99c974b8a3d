// A platform with a screen (1280×720 unless a test changes it) and nothing else, for tests that run a
// whole engine without the headless runner.
#pragma once

#include <string>

#include "engine/platform/Platform.h"

namespace bl {

class TestScreenPlatform : public Platform {
public:
    glm::ivec2 size{1280, 720};
    glm::ivec2 screenSize() const override { return size; }
    std::string deviceLanguage() const override { return "en"; }
    std::string platformName() const override { return "Desktop"; }
    DeviceTime localTime() const override { return {}; }
    std::string dataFolder() const override { return "."; }
};

}  // namespace bl
