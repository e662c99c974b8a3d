// The whole game, headless, at a phone's or a tablet's screen: launched on a fresh save, the start screen
// tapped away, and helpers that put a room view on screen and measure where things show.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/GameLaunch.h"
#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/input/Selectable.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "game/inventory/InventoryController.h"
#include "game/inventory/ItemButton.h"
#include "game/inventory/ResourcesModel.h"
#include "game/rooms/RoomProperties.h"
#include "game/rooms/RoomViewController.h"
#include "game/services/StandInAnswers.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TemporaryFolder.h"
#include "platform/headless/script/ScriptContext.h"
#include "platform/headless/script/ScriptLog.h"

namespace bl {

// A screen the game is laid out for: its size in pixels and its density.
struct Screen {
    const char* name;
    glm::ivec2 size;
    float dpi;
};

// A 6.5-inch phone, a small phone and a 4:3 tablet.
inline constexpr std::array<Screen, 3> kScreens{{
    {"Phone2400x1080", {2400, 1080}, 400.0f},
    {"Phone1334x750", {1334, 750}, 326.0f},
    {"Tablet2048x1536", {2048, 1536}, 264.0f},
}};

inline std::vector<std::string> roomAssetNames() {
    std::vector<std::string> rooms;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(BL_ASSETS_DIR) + "/Rooms"))
        if (entry.path().extension() == ".json") rooms.push_back(entry.path().stem().string());
    std::sort(rooms.begin(), rooms.end());
    return rooms;
}

// A screen rectangle in pixels (origin bottom left).
struct PixelRect {
    glm::vec2 min{0.0f}, max{0.0f};
    glm::vec2 size() const { return max - min; }
    bool overlaps(const PixelRect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool contains(const PixelRect& other) const {
        return other.min.x >= min.x - 0.5f && other.min.y >= min.y - 0.5f && other.max.x <= max.x + 0.5f &&
               other.max.y <= max.y + 0.5f;
    }
};

class PlayedGame {
public:
    explicit PlayedGame(const Screen& screen) : runner_(settings(screen, saves_), options()) {
        GameEvent::clearForTesting();
        GameState::clearForTesting();
        StandInAnswers::consent() = StandInAnswers::Consent::Agree;
        StandInAnswers::ad() = StandInAnswers::Ad::Player;
        context_.currentRoom = [] {
            const RoomViewController* view = RoomViewController::Instance();
            return view ? view->GetRoom() : nullptr;
        };
    }
    ~PlayedGame() {
        release_.reset();
        GameEvent::clearForTesting();
        GameState::clearForTesting();
        GameModel::Instance() = GameModel();
    }
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    // The game up and the start screen tapped away.
    bool start() {
        release_ = std::make_unique<GameModelRelease>();
        if (!launchGame(runner_.engine(), "GameScene")) return false;
        runner_.runFor(1.0);
        runner_.tap(runner_.screenSize() * 0.5f);
        runner_.runFor(3.0);
        return true;
    }

    // Runs until nothing moves (at most a while), then a little longer.
    void settle() {
        runner_.runUntil([this] { return context_.busy().empty(); }, 15.0);
        runner_.runFor(0.3);
    }

    // The room in that view, at rest; false when it did not come.
    bool showRoom(const std::string& room, ROOM_ROTATE_POSITIONS view) {
        RoomViewController* controller = RoomViewController::Instance();
        if (!controller) return false;
        if (!controller->GetRoom() || controller->GetRoom()->name() != room || controller->GetRoomRotationPos() != view)
            controller->ChangeRoom(room, view);
        settle();
        return controller->GetRoom() && controller->GetRoom()->name() == room &&
               controller->GetRoomRotationPos() == view;
    }

    // Where an interface rectangle shows on screen.
    static PixelRect onScreen(const RectTransform& rect) {
        const Rect r = rect.rect();
        const Node& n = *rect.node();
        PixelRect out{glm::vec2(1e9f), glm::vec2(-1e9f)};
        for (glm::vec2 corner : {r.min, r.max(), glm::vec2(r.min.x, r.max().y), glm::vec2(r.max().x, r.min.y)}) {
            const glm::vec2 p(
                Camera::main()->worldToScreenPoint(glm::vec3(n.localToWorld() * glm::vec4(corner, 0, 1))));
            out.min = glm::min(out.min, p);
            out.max = glm::max(out.max, p);
        }
        return out;
    }
    // An item in the bar as the launch puts it there: a stand-in from its asset gives the bar its copy.
    ItemButton* addToBar(const std::string& name) {
        InventoryController* bar = InventoryController::Instance();
        auto asset = runner_.engine().assets().load(std::string(ResourcesModel::ITEMS_FOLDER) + "/" + name);
        if (!bar || !asset) return nullptr;
        Node* item = runner_.scene().instantiate(*asset, bar->node());
        auto* props = item->getComponent<RoomProperties>();
        if (!props) props = item->addComponent<RoomProperties>();
        props->Name = name;
        if (!item->getComponent<Selectable>()) item->addComponent<Selectable>();
        return bar->AddItemToInventory(item);
    }

    PixelRect screenRect() const { return {glm::vec2(0.0f), runner_.screenSize()}; }

    HeadlessRunner& runner() { return runner_; }
    Scene& scene() { return runner_.scene(); }
    Node* find(const std::string& name) { return runner_.scene().find(name); }
    ScriptContext& context() { return context_; }

private:
    static HeadlessSettings settings(const Screen& screen, const TemporaryFolder& saves) {
        HeadlessSettings s;
        s.screen = screen.size;
        s.dpi = screen.dpi;
        s.dataFolder = saves.path();
        return s;
    }
    static EngineOptions options() {
        EngineOptions o;
        o.assetsRoot = BL_ASSETS_DIR;
        return o;
    }

    TemporaryFolder saves_{"layout"};
    HeadlessRunner runner_;
    ScriptLog log_{nullptr};
    ScriptContext context_{runner_, log_};
    std::unique_ptr<GameModelRelease> release_;
};

}  // namespace bl
