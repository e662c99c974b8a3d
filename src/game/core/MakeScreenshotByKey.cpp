/*
 * Saves a numbered PNG when the space key goes down: makeScreenshot gathers the size, folder and
 * time, and screenshotName builds the name from them.
 */
#include "game/core/MakeScreenshotByKey.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

namespace bl {

std::string MakeScreenshotByKey::screenshotName(int counter, int width, int height, const DeviceTime& time) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", counter);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    // The parts are not padded, so 1:11:01 and 11:01:01 both give 1111; the counter in the name
    // tells such shots apart.
    const std::string clock = std::to_string(time.hour) + std::to_string(time.minute) + std::to_string(time.second);
    return "Screenshots/Sreenshot" + std::string(number) + "_" + size + "_" + clock + ".png";
}

void MakeScreenshotByKey::Update(float) {
    if (Engine::current().input().wasKeyPressedThisFrame(Key::Space)) makeScreenshot();
}

void MakeScreenshotByKey::makeScreenshot() {
    Platform& platform = Engine::current().platform();
    const Camera* camera = Camera::main();
    const int width = camera ? camera->pixelWidth() : platform.screenSize().x;
    const int height = camera ? camera->pixelHeight() : platform.screenSize().y;
    std::string folder = platform.screenshotFolder();
    // An empty folder stays empty, which leaves the path relative instead of starting at the root.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    const std::string path = folder + screenshotName(counter_, width, height, platform.localTime());
    // Raised before the result is known, so a failed capture still uses up its number.
    ++counter_;
    if (!platform.captureScreenshot(path)) {
        Log::warning("Screenshot not saved (no renderer in this run): " + path);
        return;
    }
    Log::info("Screenshots " + std::to_string(width) + "x" + std::to_string(height) + " done!");
}

}  // namespace bl
