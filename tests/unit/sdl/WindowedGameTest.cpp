// The windowed game runs frames until the game quits, and a screenshot asked for during a frame is that
// frame's finished picture, saved under the screenshot folder. Runs on SDL's offscreen driver like the render tests.
#ifdef BL_HAVE_SDL  // the windowed platform is built only where SDL2 and libepoxy are found

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ScopedEnvironment.h"
#include "app/SceneLoader.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "platform/headless/TemporaryFolder.h"
#include "platform/sdl/WindowedGame.h"

namespace bl {
namespace {

// Asks for a screenshot on its third frame and for the end of the game on its sixth.
class ScriptedQuit : public Cloneable<ScriptedQuit, Behaviour> {
public:
    std::string_view typeName() const override { return "ScriptedQuit"; }
    std::string screenshot;
    int frames = 0;

protected:
    void Update(float) override {
        Platform& platform = Engine::current().platform();
        if (++frames == 3) {
            EXPECT_TRUE(platform.captureScreenshot(screenshot));
        }
        if (frames == 6) platform.requestQuit();
    }
};

// SDL's offscreen video and its dummy sound card (a real card's driver would speak up in test logs).
void useHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

TEST(WindowedGameTest, WithoutADisplayItSaysSoAndEndsAtOnce) {
    ScopedEnvironment display("DISPLAY", ""), wayland("WAYLAND_DISPLAY", ""), driver("SDL_VIDEODRIVER", "");
    bool loaded = false;
    testing::internal::CaptureStderr();
    const int status = runWindowedGame(WindowOptions{}, [&](Engine&) { return loaded = true; });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2);
    EXPECT_FALSE(loaded);
    EXPECT_NE(said.find("there is no display"), std::string::npos) << said;
    EXPECT_NE(said.find("xvfb-run -a brasslock play"), std::string::npos) << said;
}

TEST(WindowedGameTest, RunsFramesUntilTheGameQuitsAndSavesTheScreenshotItAskedFor) {
    useHeadlessDrivers();
    TemporaryFolder folder("window");
    WindowOptions options;
    options.size = {480, 270};
    options.dataFolder = folder.path();
    options.language = "ru";
    std::string language;
    const int status = runWindowedGame(options, [&](Engine& engine) {
        language = engine.platform().deviceLanguage();
        if (!SceneLoader::load(engine, BL_TESTS_DIR "/fixtures/render/RenderFixture.json")) return false;
        auto* quitter = engine.scene().createNode("Quitter")->addComponent<ScriptedQuit>();
        quitter->screenshot = "Screenshots/Sreenshot01_480x270_1200.png";  // taken from the data folder
        return true;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(language, "ru");
    const std::string picture = folder.file("Screenshots/Sreenshot01_480x270_1200.png");
    ASSERT_TRUE(std::filesystem::exists(picture));
    EXPECT_GT(std::filesystem::file_size(picture), 4000u);  // the room, not an empty frame
}

TEST(WindowedGameTest, ASceneThatDoesNotLoadEndsTheRunWithStatusOne) {
    useHeadlessDrivers();
    TemporaryFolder folder("window");
    WindowOptions options;
    options.size = {320, 180};
    options.dataFolder = folder.path();
    EXPECT_EQ(runWindowedGame(options, [](Engine&) { return false; }), 1);
}

}  // namespace
}  // namespace bl

#endif  // BL_HAVE_SDL
