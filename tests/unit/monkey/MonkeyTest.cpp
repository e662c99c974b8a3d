// The seeded monkey: the whole game, headless, played by random taps at pixels, swipes, drags, the back
// key, advertisement answers and language switches, for a fixed number of lines and seeds in every room
// asset present. After every line the state stack is sane, the bar holds at most nine distinct known
// items, and nothing was logged as a warning or an error; at the end the game rests in a state a player
// can leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameLaunch.h"
#include "engine/core/Log.h"
#include "engine/input/BoxCollider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "game/core/MainScript.h"
#include "game/inventory/InventoryController.h"
#include "game/inventory/ResourcesModel.h"
#include "game/rooms/RoomViewController.h"
#include "game/services/StandInAnswers.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TemporaryFolder.h"
#include "platform/headless/script/ScriptContext.h"
#include "platform/headless/script/ScriptLog.h"
#include "platform/headless/script/TapPlanner.h"

namespace bl {
namespace {
namespace fs = std::filesystem;

// Per room: a few seconds under the sanitizers, so every room can have its own test.
constexpr int seeds = 1;
constexpr int linesPerSeed = 100;

std::vector<std::string> roomAssets() {
    std::vector<std::string> rooms;
    for (const auto& entry : fs::directory_iterator(std::string(BL_ASSETS_DIR) + "/Rooms"))
        if (entry.path().extension() == ".json") rooms.push_back(entry.path().stem().string());
    std::sort(rooms.begin(), rooms.end());
    return rooms;
}

class Monkey {
public:
    Monkey(const std::string& room, uint64_t seed)
        : room_(room), random_(static_cast<uint32_t>(seed)), runner_(settings(saves_), options(seed)) {
        GameEvent::clearForTesting();
        GameState::clearForTesting();
        StandInAnswers::consent() = StandInAnswers::Consent::Agree;
        StandInAnswers::ad() = StandInAnswers::Ad::Player;
    }
    ~Monkey() {
        release_.reset();
        GameEvent::clearForTesting();
        GameState::clearForTesting();
        GameModel::Instance() = GameModel();
    }

    // The game up, past the start screen, in the room.
    bool start() {
        release_ = std::make_unique<GameModelRelease>();
        if (!launchGame(runner_.engine(), "GameScene")) return false;
        runner_.runFor(1.0);
        runner_.tap(runner_.screenSize() * 0.5f);
        runner_.runFor(2.0);
        if (room_ != MainScript::FIRST_ROOM) {
            if (RoomViewController* view = RoomViewController::Instance())
                view->ChangeRoom(room_, ROOM_ROTATE_POSITIONS::RIGHT);
            runner_.runFor(3.0);
        }
        // Start-up may miss rooms that are not built yet (the warm-up room); play is what is checked.
        checkedFrom_ = log_.lines().size();
        return true;
    }

    // One random line; what it did, for the failure message.
    std::string playLine() {
        const int pick = chance(100);
        const glm::vec2 screen = runner_.screenSize();
        if (pick < 30) {
            const glm::vec2 at = pixel();
            runner_.tap(at);
            return "tap-at " + describe(at);
        }
        if (pick < 50) return tapSomething();
        if (pick < 55) {
            const char* sides[] = {"left", "right", "up", "down"};
            const int side = chance(4);
            const glm::vec2 centre = screen * 0.5f;
            const glm::vec2 offsets[] = {{-0.3f, 0.0f}, {0.3f, 0.0f}, {0.0f, 0.3f}, {0.0f, -0.3f}};
            runner_.swipe(centre - offsets[side] * screen, centre + offsets[side] * screen);
            return std::string("swipe ") + sides[side];
        }
        if (pick < 63) {
            const glm::vec2 from = pixel(), to = pixel();
            const double seconds = 0.1 + chance(10) * 0.1;
            runner_.drag(from, to, seconds);
            return "drag " + describe(from) + " " + describe(to);
        }
        if (pick < 65) {
            runner_.pressKey(Key::Back);
            return "key back";
        }
        if (pick < 72) {
            const StandInAnswers::Ad answers[] = {StandInAnswers::Ad::Player, StandInAnswers::Ad::Reward,
                                                  StandInAnswers::Ad::Close, StandInAnswers::Ad::Fail};
            const int answer = chance(4);
            StandInAnswers::ad() = answers[answer];
            return "ad " + std::to_string(answer);
        }
        if (pick < 76) {
            const int language = chance(7);
            GameModel::Instance().SetCurrentLanguage(language);
            return "language " + std::to_string(language);
        }
        const double seconds = chance(11) * 0.1;
        runner_.runFor(seconds);
        return "wait " + std::to_string(seconds);
    }

    // What is wrong with the game now, or "".
    std::string problems() const {
        std::ostringstream wrong;
        const auto& stack = GameState::stack();
        if (stack.empty() || GameState::CurrentState() == GameStates::NoState) wrong << "no game state; ";
        if (stack.size() > 32) wrong << stack.size() << " game states stacked; ";
        const std::vector<std::string>& items = GameModel::Instance().InventoryList();
        const std::set<std::string> distinct(items.begin(), items.end());
        if (items.size() > GameModelData::maxInventoryItems || distinct.size() != items.size())
            wrong << items.size() << " items, " << distinct.size() << " distinct; ";
        for (const std::string& item : items)
            if (std::find(ResourcesModel::ITEM_NAMES.begin(), ResourcesModel::ITEM_NAMES.end(), item) ==
                ResourcesModel::ITEM_NAMES.end())
                wrong << "unknown item " << item << "; ";
        if (InventoryController* bar = InventoryController::Instance(); bar && bar->items().size() > 9)
            wrong << bar->items().size() << " slots in the bar; ";
        for (size_t i = checkedFrom_; i < log_.lines().size(); ++i)
            if (const LogLine& line = log_.lines()[i]; line.level != LogLevel::Info && !expected(line.text))
                wrong << "logged: " << line.text << "; ";
        return wrong.str();
    }

    bool quit() { return runner_.platform().quitRequested(); }
    HeadlessRunner& runner() { return runner_; }

private:
    static HeadlessSettings settings(const TemporaryFolder& saves) {
        HeadlessSettings settings;
        settings.dataFolder = saves.path();
        return settings;
    }
    static EngineOptions options(uint64_t seed) {
        EngineOptions options;
        options.assetsRoot = BL_ASSETS_DIR;
        options.seed = seed;
        return options;
    }

    // Warnings the monkey asked for: an advertisement told to fail says so, and the bus notes a language
    // change that no part of the game listens to (texts are fetched when shown).
    static bool expected(const std::string& text) {
        return text.find("failed to load an ad with error : No fill") != std::string::npos ||
               text == R"(### GameEvent : Event with name: "OnLanguageChange" havent a listeners!)";
    }
    // A tap where a player sees something to tap: a collider or a button shown now, through the real
    // touch path (what is hit there decides, as for any tap).
    std::string tapSomething() {
        std::vector<std::string> names;
        collectTappable(runner_.scene().root(), names);
        if (names.empty()) return "nothing to tap";
        const std::string& name = names[static_cast<size_t>(chance(static_cast<int>(names.size())))];
        const TapPlan plan = TapPlanner::plan(context_, name);
        runner_.tap(plan.pixel);
        return "tap " + name;
    }
    static void collectTappable(const Node& node, std::vector<std::string>& names) {
        if (!node.activeSelf()) return;
        if (node.getComponent<BoxCollider>() || node.getComponent<Button>()) names.push_back(node.name());
        for (size_t i = 0; i < node.childCount(); ++i) collectTappable(*node.child(i), names);
    }
    int chance(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    glm::vec2 pixel() {
        const glm::vec2 screen = runner_.screenSize();
        return {std::uniform_real_distribution<float>(0.0f, screen.x)(random_),
                std::uniform_real_distribution<float>(0.0f, screen.y)(random_)};
    }
    std::string describe(glm::vec2 at) const {
        const glm::vec2 screen = runner_.screenSize();
        char text[32];
        std::snprintf(text, sizeof text, "%.3f %.3f", at.x / screen.x, 1.0f - at.y / screen.y);
        return text;
    }

    ScriptLog log_{nullptr};  // every line of the run, printed nowhere
    size_t checkedFrom_ = 0;
    std::string room_;
    std::mt19937 random_;
    TemporaryFolder saves_{"monkey"};
    HeadlessRunner runner_;
    ScriptContext context_{runner_, log_};
    std::unique_ptr<GameModelRelease> release_;
};

class MonkeyTest : public ::testing::TestWithParam<std::string> {};

TEST_P(MonkeyTest, RandomPlayKeepsTheGameSane) {
    const std::string& room = GetParam();
    for (uint64_t seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE(room + ", seed " + std::to_string(seed));
        Monkey monkey(room, seed);
        ASSERT_TRUE(monkey.start());
        ASSERT_EQ(monkey.problems(), "") << "before the first line";
        std::vector<std::string> played;
        for (int line = 0; line < linesPerSeed && !monkey.quit(); ++line) {
            played.push_back(monkey.playLine());
            const std::string wrong = monkey.problems();
            if (!wrong.empty()) {
                std::string recent;
                for (size_t i = played.size() > 8 ? played.size() - 8 : 0; i < played.size(); ++i)
                    recent += "\n  " + played[i];
                FAIL() << "line " << line + 1 << ": " << wrong << "\nthe last lines:" << recent;
            }
        }
        // Left alone, the game comes to rest where the player can act.
        monkey.runner().runFor(6.0);
        const GameStates rest = GameState::CurrentState();
        EXPECT_TRUE(rest == GameStates::RoomState || rest == GameStates::MenuState || rest == GameStates::ShadeState ||
                    monkey.quit())
            << "rests in " << gameStateName(rest);
        EXPECT_EQ(monkey.problems(), "");
        int set = 0;
        for (const auto& [key, value] : GameModel::Instance().GameData.roomTriggers) set += value ? 1 : 0;
        std::printf("monkey: %s, seed %d: %d lines, %d triggers set, %zu items, resting in %s\n", room.c_str(),
                    static_cast<int>(seed), static_cast<int>(linesPerSeed), set,
                    GameModel::Instance().InventoryList().size(), gameStateName(rest));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, MonkeyTest, ::testing::ValuesIn(roomAssets()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace bl
