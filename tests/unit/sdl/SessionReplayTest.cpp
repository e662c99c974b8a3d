// A session played in the window is recorded as a play script that replays it exactly: a player's mouse
// (SDL events pushed into the window's queue, under the offscreen driver) taps the start screen, swipes,
// opens a close-up, answers the consent form, watches a rewarded advertisement and changes the language;
// the recorded script, run headless from the copied start record, must pass and leave the very same
// saved record, byte for byte.
#ifdef BL_HAVE_SDL  // the windowed platform is built only where SDL2 and libepoxy are found

#include <gtest/gtest.h>

#include <SDL.h>

#include <sys/wait.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ScopedEnvironment.h"
#include "app/App.h"
#include "app/AppOptions.h"
#include "engine/Engine.h"
#include "engine/input/BoxCollider.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "game/rooms/RoomProperties.h"
#include "game/rooms/RoomViewController.h"
#include "platform/headless/TemporaryFolder.h"
#include "support/FileText.h"

namespace bl {
namespace {

namespace fs = std::filesystem;

// The player's mouse: gestures become SDL events, one batch per frame, in the window's own queue.
class Mouse {
public:
    explicit Mouse(glm::ivec2 window) : window_(window) {}

    bool busy() const { return !frames_.empty(); }
    // Taps the middle of the named object, if it is shown.
    bool tap(Engine& engine, const std::string& name) {
        const std::optional<glm::vec2> at = pixelOf(engine, name);
        if (!at) return false;
        press(*at, *at, 2);
        return true;
    }
    // A quick stroke across the middle, dx a fraction of the width.
    void swipe(float dx) {
        const glm::vec2 middle = glm::vec2(window_) * 0.5f;
        press(middle - glm::vec2(dx * window_.x * 0.5f, 0), middle + glm::vec2(dx * window_.x * 0.5f, 0), 2);
    }
    // The escape key, down one frame and up the next.
    void pressEscape() {
        SDL_Event down{};
        down.type = SDL_KEYDOWN;
        down.key.keysym.sym = SDLK_ESCAPE;
        SDL_Event up = down;
        up.type = SDL_KEYUP;
        frames_.push_back({down});
        frames_.push_back({up});
    }
    void pushThisFrame() {
        if (frames_.empty()) return;
        for (SDL_Event& event : frames_.front()) SDL_PushEvent(&event);
        frames_.pop_front();
    }
    static bool shown(Engine& engine, const std::string& name) {
        const Node* node = engine.scene().find(name);
        return node && node->activeInHierarchy();
    }

private:
    std::optional<glm::vec2> pixelOf(Engine& engine, const std::string& name) const {
        const Node* node = engine.scene().find(name);
        const Camera* camera = Camera::main();
        if (!node || !node->activeInHierarchy() || !camera) return std::nullopt;
        glm::vec3 world;
        const auto colliders = node->getComponentsInChildren<BoxCollider>();
        if (const RectTransform* rect = node->getComponent<RectTransform>())
            world = rect->worldCenter();
        else if (!colliders.empty())
            world = colliders.front()->worldCenter();
        else
            return std::nullopt;
        const glm::vec3 screen = camera->worldToScreenPoint(world);
        return glm::vec2(screen.x, screen.y);
    }
    SDL_Event button(Uint32 type, glm::vec2 pixel) const {
        SDL_Event event{};
        event.type = type;
        event.button.which = 0;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(pixel.x);
        event.button.y = window_.y - static_cast<int>(pixel.y);
        return event;
    }
    SDL_Event motion(glm::vec2 pixel) const {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.which = 0;
        event.motion.x = static_cast<int>(pixel.x);
        event.motion.y = window_.y - static_cast<int>(pixel.y);
        return event;
    }
    // Down at from, moving to `to` over the frames, up there.
    void press(glm::vec2 from, glm::vec2 to, int frames) {
        frames_.push_back({button(SDL_MOUSEBUTTONDOWN, from)});
        for (int frame = 1; frame <= frames; ++frame)
            frames_.push_back({motion(from + (to - from) * (static_cast<float>(frame) / frames))});
        frames_.push_back({button(SDL_MOUSEBUTTONUP, to)});
        frames_.push_back({});
    }

    glm::ivec2 window_;
    std::deque<std::vector<SDL_Event>> frames_;
};

// Runs a recorded script headless as the scenario tests do: the options of its .args file, @HERE@ its
// folder. The exit status; what it printed goes to saves + ".log".
int replay(const fs::path& script, const fs::path& saves) {
    std::string args = readText(fs::path(script).replace_extension(".args"));
    for (size_t at; (at = args.find("@HERE@")) != std::string::npos;)
        args.replace(at, 6, script.parent_path().string());
    while (!args.empty() && args.back() == '\n') args.pop_back();
    const std::string command = std::string(BL_PROGRAM) + " script " + script.string() + " " + args + " --save-dir " +
                                saves.string() + " --fresh-save > " + saves.string() + ".log 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

AppOptions windowOptions(const fs::path& saves, const std::optional<fs::path>& script) {
    AppOptions options;
    options.command = AppOptions::Command::Play;
    options.assetsDir = BL_ASSETS_DIR;
    options.window = {640, 360};
    options.saveDir = saves.string();
    options.language = "en";
    if (script) options.record = script->string();
    DeviceTime nine;
    nine.year = 2026, nine.month = 1, nine.day = 15, nine.hour = 9;
    options.time = nine;
    return options;
}

void quitTheGame() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

// One thing the player does, not before `at` (game seconds), tried again every 1.5 s until `done` holds
// (at most four tries); a step without `done` is tried once. A step already done is skipped.
struct Step {
    double at;
    std::string what;  // "tap", "swipe-left", "swipe-right", "key-back", "quit"
    std::string name;
    std::function<bool(Engine&)> done;
};

bool facing(ROOM_ROTATE_POSITIONS view) {
    const RoomViewController* room = RoomViewController::Instance();
    return room && room->GetRoomRotationPos() == view && !room->IsRotating();
}
bool inState(GameStates state) { return GameState::CurrentState() == state; }
std::function<bool(Engine&)> showing(std::string name) {
    return [name](Engine& engine) { return Mouse::shown(engine, name); };
}

TEST(SessionReplayTest, ASessionPlayedInTheWindowReplaysHeadlessToTheSameSavedRecord) {
    ScopedEnvironment video("SDL_VIDEODRIVER", "offscreen");
    ScopedEnvironment sound("SDL_AUDIODRIVER", "dummy");
    TemporaryFolder folder("session");
    const fs::path saves = fs::path(folder.path()) / "saves";
    const fs::path script = fs::path(folder.path()) / "played" / "session.play";
    const AppOptions options = windowOptions(saves, script);

    const std::vector<Step> steps = {
        {1.0, "tap", "StartScreen", [](Engine&) { return inState(GameStates::RoomState); }},
        {3.5, "swipe-left", ""},
        {5.0, "swipe-right", ""},
        {6.5, "tap", "ArrowLeftButton", [](Engine&) { return facing(ROOM_ROTATE_POSITIONS::FRONT); }},
        // The «Free Tool» close up (its advertisement is ready 14 s after the start)…
        {16.0, "tap", "i_F__TakeWishMachine", [](Engine&) { return inState(GameStates::ShadeState); }},
        // …charged: it asks first, then shows a rewarded advertisement.
        {17.5, "tap", "i_F__TakeWishMachine", showing("ButtonYes")},
        {18.5, "tap", "ButtonYes", showing("RewardedCard")},
        {26.5, "tap", "RewardedCloseButton", [](Engine& e) { return !Mouse::shown(e, "RewardedCard"); }},
        {28.0, "key-back", "", showing("ButtonNo")},  // asks whether to leave the game
        {29.0, "tap", "ButtonNo", [](Engine& e) { return !Mouse::shown(e, "ButtonNo"); }},
        {30.5, "tap", "MenuButton", showing("LanguageButton")},
        {32.0, "tap", "LanguageButton", showing("LanguageDeutsch")},
        {33.5, "tap", "LanguageDeutsch", [](Engine&) { return GameModel::Instance().CurrentLanguage() == 2; }},
        {35.0, "quit", ""},
    };
    Mouse mouse(options.window);
    size_t next = 0;
    int tries = 0;
    double nextTry = 0.0;
    std::vector<std::string> missed;
    bool closeUpSeen = false, advertisementSeen = false;
    const int status = playInWindow(options, [&](Engine& engine) {
        closeUpSeen = closeUpSeen || inState(GameStates::ShadeState);
        advertisementSeen = advertisementSeen || Mouse::shown(engine, "RewardedCard");
        mouse.pushThisFrame();
        if (mouse.busy()) return;
        // The consent form, the message after the advertisement and interstitials are answered whenever they show.
        for (const char* answer : {"ConsentAgreeButton", "ButtonOk", "InterstitialCloseButton"})
            if (Mouse::shown(engine, answer)) {
                mouse.tap(engine, answer);
                return;
            }
        // An interstitial holds the player's next step until it is closed.
        if (Mouse::shown(engine, "InterstitialCard")) return;
        if (next >= steps.size() || engine.time() < steps[next].at) return;
        const Step& step = steps[next];
        if (step.done && step.done(engine)) {
            ++next, tries = 0;
            return;
        }
        if (tries > 0 && (!step.done || tries >= 4)) {
            if (step.done) missed.push_back(step.name.empty() ? step.what : step.name);
            ++next, tries = 0;
            return;
        }
        if (engine.time() < nextTry) return;
        ++tries;
        nextTry = engine.time() + 1.5;
        if (step.what == "tap") mouse.tap(engine, step.name);
        if (step.what == "key-back") mouse.pressEscape();
        if (step.what == "swipe-left") mouse.swipe(-0.4f);
        if (step.what == "swipe-right") mouse.swipe(0.4f);
        if (step.what == "quit") quitTheGame();
    });
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(missed.empty()) << "not done after four tries: " << missed.front();
    EXPECT_TRUE(closeUpSeen);
    EXPECT_TRUE(advertisementSeen);

    const std::string recorded = readText(script);
    for (const char* line :
         {"\ntap-at ", "\ndrag ", "\nwait ", "\nkey back\n", "\nexpect room ", "\nexpect view ", "\nexpect state "})
        EXPECT_NE(recorded.find(line), std::string::npos) << line << " in:\n" << recorded;
    const std::string played = readText(saves / "gamemodeldata.json");
    EXPECT_NE(played.find("\"currentLanguage\": 2"), std::string::npos) << recorded;

    const fs::path replaySaves = fs::path(folder.path()) / "replay";
    EXPECT_EQ(replay(script, replaySaves), 0) << readText(replaySaves.string() + ".log") << recorded;
    EXPECT_EQ(readText(replaySaves / "gamemodeldata.json"), played);
}

// The settings panel's bug report: one folder under the save folder with the recording so far, its start
// record and options, a screenshot and the log; the folder runs as a scenario, and the button says where.
TEST(SessionReplayTest, ABugReportIsAFolderThatRunsAsAScenario) {
    ScopedEnvironment video("SDL_VIDEODRIVER", "offscreen");
    ScopedEnvironment sound("SDL_AUDIODRIVER", "dummy");
    TemporaryFolder folder("report");
    const fs::path saves = fs::path(folder.path()) / "saves";
    const std::vector<Step> steps = {
        {1.0, "tap", "StartScreen"}, {3.0, "tap", "MenuButton"}, {5.0, "tap", "BugReportButton"}, {6.5, "quit", ""}};
    Mouse mouse({640, 360});
    size_t next = 0;
    std::string label;
    const int status = playInWindow(windowOptions(saves, std::nullopt), [&](Engine& engine) {
        mouse.pushThisFrame();
        if (const Node* text = engine.scene().find("BugReportText"))
            if (const Text* shown = text->getComponent<Text>()) label = shown->text();
        if (mouse.busy() || next >= steps.size() || engine.time() < steps[next].at) return;
        const Step& step = steps[next++];
        if (step.what == "tap") EXPECT_TRUE(mouse.tap(engine, step.name)) << step.name;
        if (step.what == "quit") quitTheGame();
    });
    ASSERT_EQ(status, 0);

    std::vector<fs::path> reports;
    for (const auto& entry : fs::directory_iterator(saves / "BugReports")) reports.push_back(entry.path());
    ASSERT_EQ(reports.size(), 1u);
    const fs::path report = reports.front();
    EXPECT_NE(label.find("BugReports/" + report.filename().string()), std::string::npos) << label;
    for (const char* file : {"session.play", "session.args", "log.txt", "screenshot.png"})
        EXPECT_TRUE(fs::exists(report / file)) << file;
    EXPECT_TRUE(fs::is_directory(report / "session.start"));
    EXPECT_GT(fs::file_size(report / "screenshot.png"), 4000u);
    EXPECT_NE(readText(report / "log.txt").find("Bug report"), std::string::npos);
    const std::string recorded = readText(report / "session.play");
    EXPECT_NE(recorded.find("expect state MenuState"), std::string::npos) << recorded;
    const fs::path replaySaves = fs::path(folder.path()) / "replay";
    EXPECT_EQ(replay(report / "session.play", replaySaves), 0) << readText(replaySaves.string() + ".log") << recorded;
}

}  // namespace
}  // namespace bl

#endif  // BL_HAVE_SDL
