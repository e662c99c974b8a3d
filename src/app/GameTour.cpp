/*
 * Builds a list of named stops, each a closure that drives the game's controllers until its
 * picture is on screen and returns whether it got there. The show methods share one pattern: leave
 * the start screen, clear menus and zoom, make the change, let the scene settle, then check the
 * result. Stops run against the same live scene, so each one first undoes what an earlier one may
 * have left open. A stop that fails logs a warning and returns false.
 */
#include "app/GameTour.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameModel.h"
#include "game/inventory/ResourcesModel.h"
#include "game/rooms/RoomProperties.h"
#include "game/rooms/RoomViewController.h"
#include "game/ui/MainMenuController.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/script/ScriptContext.h"
#include "platform/headless/script/ScriptLog.h"
#include "platform/headless/script/TapPlanner.h"

namespace bl {
namespace {

// The longest wait for a scene to come to rest; after it settle() warns and goes on, so a scene
// that keeps moving does not hold up the tour.
constexpr double settleLimitSeconds = 15.0;
constexpr double restSeconds = 0.3;  // after the last motion: fades that start late, the first blink of a light
constexpr float placeZoomFactor = 4.0f;
// The order counts: it is the order of each room's stops, and showPlace takes the first view that
// fits, with FRONT as its fallback.
constexpr std::array<ROOM_ROTATE_POSITIONS, 4> views{ROOM_ROTATE_POSITIONS::FRONT, ROOM_ROTATE_POSITIONS::RIGHT,
                                                     ROOM_ROTATE_POSITIONS::BACK, ROOM_ROTATE_POSITIONS::LEFT};

// Logs the reason and returns false, so that a failing step can end with "return missing(...)".
bool missing(const std::string& what) {
    Log::warning("Tour: " + what);
    return false;
}

}  // namespace

// The context is built from *log_, so log_ must stay declared before context_ in the class. The
// room is looked up at each call, as there may be no controller or another room by then.
GameTour::GameTour(HeadlessRunner& runner, std::string assetsDir)
    : runner_(runner),
      assetsDir_(std::move(assetsDir)),
      log_(std::make_unique<ScriptLog>()),
      context_(std::make_unique<ScriptContext>(runner, *log_)) {
    context_->currentRoom = [] {
        const RoomViewController* view = RoomViewController::Instance();
        return view ? view->GetRoom() : nullptr;
    };
}

// Defined here, where ScriptLog and ScriptContext are complete types; the header only declares
// them, and unique_ptr needs the full type to delete.
GameTour::~GameTour() = default;

// A Rooms folder that cannot be opened gives an empty list instead of an exception. The names are
// sorted because a directory is read in no particular order, and the stops should come in the same
// order on each run.
std::vector<std::string> GameTour::roomNames(const std::string& assetsDir) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(assetsDir) / "Rooms", error))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<TourStop> GameTour::stops() {
    std::vector<TourStop> stops;
    // Has to be the first stop: the others go through startPlaying, which taps this screen away.
    stops.push_back({"StartScreen", [this](HeadlessRunner&) { return settle(), true; }});
    // Every room there is: its four views, then each of its zoom places.
    for (const std::string& room : roomNames(assetsDir_)) {
        // The closures copy room, view and place, since they run after these loops are over. A
        // room with two places gives 4 + 2 = 6 stops.
        for (const ROOM_ROTATE_POSITIONS view : views)
            stops.push_back({room + "-" + rotatePositionName(view),
                             [this, room, view](HeadlessRunner&) { return showRoom(room, static_cast<int>(view)); }});
        for (const std::string& place : placesOf(room))
            stops.push_back(
                {room + "-" + place, [this, room, place](HeadlessRunner&) { return showPlace(room, place); }});
    }
    const MainMenuController* menu = MainMenuController::Instance();
    // A panel the menu does not have gets no stop, so it does not count as a failure. Without a
    // menu there are no panel stops.
    for (const char* panel : {"MineMenuPanel", "HintsPanel", "LanguagePanel"})
        if (menu && menu->panelNamed(panel))
            stops.push_back({panel, [this, panel](HeadlessRunner&) { return showPanel(panel); }});
    return stops;
}

void GameTour::settle() {
    // busy() is a text naming what still moves, and empty means rest; the same text explains the
    // warning. The extra rest below runs in both cases.
    if (!runner_.runUntil([this] { return context_->busy().empty(); }, settleLimitSeconds))
        Log::warning("Tour: still moving after " + std::to_string(static_cast<int>(settleLimitSeconds)) +
                     " s: " + context_->busy());
    runner_.runFor(restSeconds);
}

// Does its work once. When the tap cannot be planned, playing_ stays false and the next stop tries
// again.
bool GameTour::startPlaying() {
    if (playing_) return true;
    settle();
    const TapPlan tap = TapPlanner::plan(*context_, "StartScreen");
    if (!tap.ok()) return missing("cannot tap the start screen away: " + tap.problem);
    runner_.tap(tap.pixel);
    settle();
    playing_ = true;
    return true;
}

// The loop runs no frames, so it relies on HideComponent taking the top panel off at once. With no
// panel open it returns early and spares the wait in settle().
void GameTour::closeMenus() {
    MainMenuController* menu = MainMenuController::Instance();
    if (!menu || !menu->topPanel()) return;
    while (menu->topPanel()) menu->HideComponent();
    settle();
}

void GameTour::zoomOut() {
    RoomViewController* view = RoomViewController::Instance();
    if (!view || !view->IsZoomed()) return;
    view->ZoomToDefault();
    settle();
}

// Menus are closed and the zoom undone before the room changes. Afterwards both the room's name
// and the view are compared with what was asked for, since ChangeRoom's outcome is visible only
// once the scene has settled.
bool GameTour::showRoom(const std::string& room, int view) {
    if (!startPlaying()) return false;
    closeMenus();
    zoomOut();
    RoomViewController* controller = RoomViewController::Instance();
    if (!controller) return missing("there is no room view in the scene");
    controller->ChangeRoom(room, static_cast<ROOM_ROTATE_POSITIONS>(view));
    settle();
    const Node* shown = controller->GetRoom();
    if (!shown || shown->name() != room) return missing("the room " + room + " did not come on screen");
    if (controller->currentPosition != view)
        return missing("the view " + std::string(rotatePositionName(static_cast<ROOM_ROTATE_POSITIONS>(view))) +
                       " of " + room + " did not come on screen");
    return true;
}

// The place is zoomed from the first view that shows its wall.
bool GameTour::showPlace(const std::string& room, const std::string& place) {
    const Node* roomNode = Engine::current().scene().find(room);
    const Node* placeNode = roomNode ? roomNode->findDescendant(place) : nullptr;
    const RoomProperties* properties = placeNode ? placeNode->getComponent<RoomProperties>() : nullptr;
    // Without the room, the place or its properties the central side is used, and if no view shows
    // the side the first one is taken. A side seen from both RIGHT and BACK is shown from RIGHT,
    // which comes first in views.
    const std::string side = properties ? properties->Side : std::string(RoomProperties::STATE_CENTRAL);
    const auto view = std::find_if(views.begin(), views.end(), [&side](ROOM_ROTATE_POSITIONS v) {
        return RoomViewController::isSideInView(side, v);
    });
    if (!showRoom(room, static_cast<int>(view == views.end() ? views[0] : *view))) return false;

    RoomViewController* controller = RoomViewController::Instance();
    // Looked up again in the room now on screen, not reused from placeNode, which was found before
    // the room change.
    Node* target = controller->GetRoom() ? controller->GetRoom()->findDescendant(place) : nullptr;
    if (!target) return missing("no place " + place + " in " + room);
    RoomZoomProperties zoom;
    zoom.zoomObject = target;
    zoom.zoomFactor = placeZoomFactor;
    controller->ZoomArea(zoom);
    settle();
    if (!controller->IsZoomed()) return missing("the view did not zoom into " + place);
    return true;
}

// Clears the zoom and other menus first, so the panel asked for should be the top one after
// settling; a different top panel counts as a failure.
bool GameTour::showPanel(const std::string& field) {
    if (!startPlaying()) return false;
    zoomOut();
    closeMenus();
    MainMenuController* menu = MainMenuController::Instance();
    RectTransform* panel = menu ? menu->panelNamed(field) : nullptr;
    if (!panel) return missing("there is no " + field);
    menu->ShowComponent(panel);
    settle();
    if (menu->topPanel() != panel) return missing(field + " did not open");
    return true;
}

// The room's zoom places, read from its asset (the room need not be on screen).
std::vector<std::string> GameTour::placesOf(const std::string& room) const {
    std::vector<std::string> places;
    const std::shared_ptr<const Node> asset =
        Engine::current().assets().load(std::string(ResourcesModel::ROOMS_FOLDER) + "/" + room);
    // A room whose asset does not load simply has no places, and its four views still become
    // stops.
    if (!asset) return places;
    // The asset is shared with other holders, so the callback must not change a node; it only
    // compares tags and copies names. The root is the room itself and is skipped.
    Node& root = const_cast<Node&>(*asset);  // only read
    root.forEachInTree([&places, &root](Node& node) {
        if (&node != &root && node.compareTag(ResourcesModel::TAG_PLACE)) places.push_back(node.name());
    });
    return places;
}

}  // namespace bl
