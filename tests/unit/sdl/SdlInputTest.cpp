// SDL's mouse, touch and key events reach the engine as the same fingers and keys the headless platform
// gives for the same pixels.
#ifdef BL_HAVE_SDL  // the windowed platform is built only where SDL2 and libepoxy are found

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlVideo.h"

namespace bl {
namespace {

// What the engine reported about fingers, in order.
struct FingerReport {
    std::string what;
    int finger;
    glm::vec2 start;
    glm::vec2 pixel;
    int tapCount;
    // Compares both positions exactly, without a tolerance, so the two platforms must arrive at
    // identical floats.
    bool operator==(const FingerReport&) const = default;
};

// GoogleTest finds this by argument lookup and prints a mismatching report with it; without it a
// failure would show the struct as raw bytes.
std::ostream& operator<<(std::ostream& out, const FingerReport& r) {
    return out << r.what << " #" << r.finger << " from " << r.start.x << "," << r.start.y << " at " << r.pixel.x << ","
               << r.pixel.y << " taps " << r.tapCount;
}

// Each handler keeps its word by value and the list by reference, so the list must outlive the
// last event. Moves are not recorded: a drag shows only in the distance between start and pixel of
// the later "up".
void listen(InputSystem& input, std::vector<FingerReport>& reports) {
    auto add = [&reports](const char* what) {
        return [&reports, what](const Finger& f) {
            reports.push_back({what, f.id, f.startPixel, f.pixel, f.tapCount});
        };
    };
    input.onFingerDown.add(add("down"));
    input.onFingerUp.add(add("up"));
    input.onFingerTap.add(add("tap"));
}

// Both engines get this same camera, so the scene is no source of difference between their
// reports.
void addCamera(Scene& scene) {
    Node* eye = scene.createNode("MainCamera");
    eye->setPosition({0.0f, 0.0f, -10.0f});
    eye->addComponent<Camera>();
}

class SdlInputTest : public ::testing::Test {
protected:
    static constexpr glm::ivec2 kScreen{1280, 720};

    SdlInputTest() {
        // The last argument 0 keeps a driver already chosen in the environment. SDL reads the
        // variable when video starts, so this must come before the next lines.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        // A failed start leaves video_ null. SetUp checks that, because a fatal assertion cannot
        // be used in a constructor, while in SetUp it also skips the test body.
        video_ = SdlVideo::start(true, error);
        platform_.setScreen(kScreen, kScreen);
        addCamera(engine_.scene());
        listen(engine_.input(), reports_);
    }
    void SetUp() override { ASSERT_NE(video_, nullptr); }

    // Queues SDL events, then runs one frame that reads them.
    void frame(const std::vector<SDL_Event>& events = {}) {
        // SDL_PushEvent takes a non-const pointer and copies the event into its queue, so a local
        // copy per turn is enough.
        for (SDL_Event event : events) SDL_PushEvent(&event);
        // Pumping comes before the step, so the engine sees the events in this very frame.
        platform_.pumpEvents(engine_.input());
        engine_.step(1.0f / 60.0f);
    }

    static SDL_Event mouseButton(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // An ordinary mouse id; SDL marks mouse events it makes out of touches with
        // SDL_TOUCH_MOUSEID instead.
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event mouseMotion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = 0;
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // SDL gives touch positions as fractions of the window, 0 to 1, with y from the top. The
    // device id is fixed, so fingers differ by fingerId alone.
    static SDL_Event touch(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        return e;
    }

    std::unique_ptr<SdlVideo> video_;
    // engine_ is built from platform_, so it must be declared after it; members are destroyed in
    // reverse, the engine first and the video last.
    SdlPlatform platform_{{".", "en", kScreen}};
    Engine engine_{platform_};
    std::vector<FingerReport> reports_;
};

TEST_F(SdlInputTest, AMouseTapAndDragReportTheFingersTheHeadlessPlatformWouldGive) {
    // SDL counts window rows from the top; the engine counts pixels from the bottom.
    frame({mouseButton(SDL_MOUSEBUTTONDOWN, 200, 100)});
    frame({mouseButton(SDL_MOUSEBUTTONUP, 200, 100)});
    frame({mouseButton(SDL_MOUSEBUTTONDOWN, 300, 400)});
    frame({mouseMotion(500, 420)});
    // Move and release share one frame here, so the headless run below also makes both calls
    // before a single step.
    frame({mouseMotion(700, 440), mouseButton(SDL_MOUSEBUTTONUP, 700, 440)});
    frame();

    // The same gestures with y turned over by hand: row 100 of 720 becomes 620, 400 becomes 320,
    // 420 becomes 300 and 440 becomes 280.
    HeadlessSettings settings;
    settings.screen = kScreen;
    HeadlessRunner headless(settings);
    addCamera(headless.scene());
    std::vector<FingerReport> expected;
    listen(headless.engine().input(), expected);
    headless.fingerDown({200, 620});
    headless.step();
    headless.fingerUp({200, 620});
    headless.step();
    headless.fingerDown({300, 320});
    headless.step();
    headless.fingerMove({500, 300});
    headless.step();
    headless.fingerMove({700, 280});
    headless.fingerUp({700, 280});
    headless.step();
    headless.step();

    // Two empty lists would be equal, so the comparison means something only if the headless run
    // reported anything.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(reports_, expected);
}

TEST_F(SdlInputTest, TouchesAreFingersOfTheirOwnInScreenPixels) {
    frame({touch(SDL_FINGERDOWN, 11, 0.25f, 0.5f), touch(SDL_FINGERDOWN, 12, 0.75f, 0.25f)});
    ASSERT_EQ(engine_.input().fingers().size(), 2u);
    const Finger* first = engine_.input().finger(0);
    const Finger* second = engine_.input().finger(1);
    ASSERT_TRUE(first && second);
    // 0.25 of 1280 is 320 and (1 - 0.5) of 720 is 360; the second finger gives 960 and (1 - 0.25)
    // * 720 = 540.
    EXPECT_EQ(first->pixel, glm::vec2(320, 360));
    EXPECT_EQ(second->pixel, glm::vec2(960, 540));
    frame({touch(SDL_FINGERUP, 11, 0.25f, 0.5f)});
    // Finger 12 still holds id 1, so SDL's finger 13 gets id 0, left by finger 11: engine ids are
    // small reused numbers, not SDL's own.
    frame({touch(SDL_FINGERDOWN, 13, 0.5f, 0.5f)});  // takes the free id again
    EXPECT_NE(engine_.input().finger(0), nullptr);
    EXPECT_EQ(engine_.input().finger(0)->pixel, glm::vec2(640, 360));
}

TEST_F(SdlInputTest, EscapeIsTheBackKeyAndSpaceTheScreenshotKey) {
    frame({key(SDL_KEYDOWN, SDLK_ESCAPE)});
    EXPECT_TRUE(engine_.input().wasKeyPressedThisFrame(Key::Back));
    // Releasing one key and pressing another in the same frame must not mix them up: Back is no
    // longer new, Space is.
    frame({key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_SPACE)});
    EXPECT_FALSE(engine_.input().wasKeyPressedThisFrame(Key::Back));
    EXPECT_TRUE(engine_.input().wasKeyPressedThisFrame(Key::Space));
}

TEST_F(SdlInputTest, ClosingTheWindowAsksTheGameToQuit) {
    EXPECT_FALSE(platform_.quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    frame({quit});
    EXPECT_TRUE(platform_.quitRequested());
}

}  // namespace
}  // namespace bl

#endif  // BL_HAVE_SDL
