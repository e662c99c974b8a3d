// The developer's screenshot key: numbered file names with the camera's size and the time of day.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/core/MakeScreenshotByKey.h"
#include "platform/headless/HeadlessPlatform.h"

namespace bl {
namespace {

// Checks the screenshot key from file name to saved path. The name function is tried alone on a
// small table; a fixture then runs an engine on a headless platform that records the paths it is
// asked to capture. A simulated space press travels through the input system and an engine step to
// the component, which answers through the log and its counter.
TEST(ScreenshotName, CounterHasTwoDigitsAtLeastAndTheTimeHasNoPadding) {
    struct Case {
        int counter, width, height;
        DeviceTime time;
        const char* name;
    };
    const Case cases[] = {
        {1, 1280, 720, {2026, 1, 15, 9, 5, 3}, "Screenshots/Sreenshot01_1280x720_953.png"},
        {12, 750, 1334, {2026, 1, 15, 23, 59, 59}, "Screenshots/Sreenshot12_750x1334_235959.png"},
        {100, 640, 480, {2026, 1, 15, 0, 0, 0}, "Screenshots/Sreenshot100_640x480_000.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeScreenshotByKey::screenshotName(c.counter, c.width, c.height, c.time), c.name);
}

// A platform whose renderer always manages the picture.
class CapturingPlatform : public HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;
    // The path is kept even when capture is false, so a refused picture still counts as asked for.
    bool captureScreenshot(const std::string& path) override {
        paths.push_back(path);
        return capture;
    }
    std::vector<std::string> paths;
    bool capture = true;
};

class ScreenshotKey : public ::testing::Test {
protected:
    ScreenshotKey() {
        Node* camera = engine.scene().createNode("MainCamera");
        // Unlike the 1280x720 screen, so 1080x1920 in a file name can only have come from the
        // camera.
        camera->addComponent<Camera>()->setPixelSizeOverride({1080, 1920});
        shooter = engine.scene().createNode("Controllers")->addComponent<MakeScreenshotByKey>();
        engine.step(frame);
    }
    void pressSpace() {
        engine.input().keyDown(Key::Space);
        engine.step(frame);
        // The release gets a frame of its own, so a second call is a new press and not one long
        // hold.
        engine.input().keyUp(Key::Space);
        engine.step(frame);
    }

    static constexpr float frame = 1.0f / 60.0f;
    // Declared before the engine, which is built on it and must be destroyed first. The fixed time
    // 9:05:03 shows up as 953 in the names.
    CapturingPlatform platform{HeadlessSettings{{1280, 720}, "en", {2026, 1, 15, 9, 5, 3}, "/saves"}};
    Engine engine{platform};
    MakeScreenshotByKey* shooter = nullptr;
    LogCapture log;
};

TEST_F(ScreenshotKey, EachPressSavesTheNextNumberInTheScreenshotFolderAtTheCameraSize) {
    pressSpace();
    pressSpace();
    const std::vector<std::string> expected{"/saves/Screenshots/Sreenshot01_1080x1920_953.png",
                                            "/saves/Screenshots/Sreenshot02_1080x1920_953.png"};
    EXPECT_EQ(platform.paths, expected);
    EXPECT_EQ(log.count("Screenshots 1080x1920 done!"), 2);
}

TEST_F(ScreenshotKey, WithoutARendererAWarningSaysSoAndTheNumberStillMovesOn) {
    platform.capture = false;
    pressSpace();
    EXPECT_FALSE(log.contains("done!"));
    EXPECT_TRUE(log.contains("Screenshot not saved"));
    // Number 1 was spent on the refused picture.
    EXPECT_EQ(shooter->counter(), 2);
}

}  // namespace
}  // namespace bl
