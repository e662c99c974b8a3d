// MakeScreenshotByKey: a developer's aid that saves a numbered screenshot whenever the space key goes down.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/DeviceTime.h"
#include "engine/scene/Behaviour.h"

namespace bl {

class FieldReader;

class MakeScreenshotByKey : public Cloneable<MakeScreenshotByKey, Behaviour> {
public:
    std::string_view typeName() const override { return "MakeScreenshotByKey"; }
    void readFields(FieldReader&) {}

    // "Screenshots/Sreenshot01_1280x720_953.png" for shot 1 of 1280×720 at 09:05:03.
    static std::string screenshotName(int counter, int width, int height, const DeviceTime& time);

    void makeScreenshot();
    int counter() const { return counter_; }

protected:
    void Update(float deltaTime) override;

private:
    int counter_ = 1;
};

}  // namespace bl
