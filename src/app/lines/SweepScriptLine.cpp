// `sweep`: every tappable object of every view of the current room, tapped through the touch path as a
// player would, must answer: a message, a sound, an animation, a zoom, a close-up, a dialog, a take or a
// room change — and log no warning. After each tap the room is brought back to rest (the close-up
// returned, the dialog closed, the zoom undone, the player walked back), so the next object is tapped
// from the room view. An object that something else covers at its centre is left to the cover.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/lines/GameScriptLines.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/Key.h"
#include "engine/input/Selectable.h"
#include "engine/scene/Node.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "game/inventory/InventoryController.h"
#include "game/inventory/ResourcesModel.h"
#include "game/inventory/ShadeController.h"
#include "game/rooms/RoomViewController.h"
#include "game/services/AchievementsScreen.h"
#include "game/services/AdCardsView.h"
#include "game/services/LeaderboardScreen.h"
#include "game/ui/messages/MessageConsroller.h"
#include "game/ui/messages/MessageText.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/script/ScriptCommands.h"
#include "platform/headless/script/ScriptContext.h"
#include "platform/headless/script/ScriptLine.h"
#include "platform/headless/script/TapPlanner.h"

namespace bl {
namespace {

constexpr double SETTLE_LIMIT = 30.0;
constexpr double ANSWER_WAIT = 1.0;  // a turn before a zoom takes 0.65 s
// A door to a room not built yet answers as a locked door; the warning it logs is no fault of the room swept.
constexpr const char* ROOM_NOT_BUILT = "not found: the way there stays closed";

// What a player could notice of the game: any change between two of these is an answer.
struct Observation {
    GameStates state = GameStates::NoState;
    std::string room;
    std::string zoom;
    bool closeUp = false;
    std::vector<std::string> items;
    std::set<const void*> boards;
    size_t sounds = 0;
    std::vector<std::string> animator;  // each layer's state, then each parameter's value

    bool operator==(const Observation&) const = default;
};

std::vector<std::string> animatorOf(const Node* room) {
    std::vector<std::string> seen;
    const Animator* animator = room ? room->getComponent<Animator>() : nullptr;
    if (!animator || !animator->controller()) return seen;
    for (int layer = 0; layer < animator->layerCount(); ++layer) seen.emplace_back(animator->currentStateName(layer));
    for (const AnimatorParameter& parameter : animator->controller()->parameters)
        seen.push_back(parameter.type == ParameterType::Int ? std::to_string(animator->GetInteger(parameter.name))
                                                            : std::to_string(animator->GetBool(parameter.name)));
    return seen;
}

Observation observe(ScriptContext& context) {
    Observation seen;
    seen.state = GameState::CurrentState();
    seen.room = GameModel::Instance().CurrentRoom();
    if (const RoomViewController* view = RoomViewController::Instance()) {
        if (const Node* place = view->zoomPlace.get()) seen.zoom = place->name();
        seen.animator = animatorOf(view->GetRoom());
    }
    if (const ShadeController* shade = ShadeController::Instance()) seen.closeUp = shade->isShowing();
    if (const InventoryController* bar = InventoryController::Instance())
        for (const auto& item : bar->items())
            if (item) seen.items.push_back(item->node()->name());
    if (MessageConsroller* messages = MessageConsroller::Instance())
        for (const auto& board : messages->messageArray())
            if (board) seen.boards.insert(board.get());
    seen.sounds = context.runner.engine().audio().playLog().size();
    return seen;
}

bool settle(ScriptContext& context) {
    return context.runner.runUntil([&] { return context.busy().empty(); }, SETTLE_LIMIT);
}

// The stand-in service screens and advertisement cards over the game, closed as their buttons would;
// whether one was open.
bool closeServiceScreens() {
    bool closed = false;
    if (AchievementsScreen* achievements = AchievementsScreen::Instance(); achievements && achievements->isOpen()) {
        achievements->Close();
        closed = true;
    }
    if (LeaderboardScreen* leaderboard = LeaderboardScreen::Instance(); leaderboard && leaderboard->isOpen()) {
        leaderboard->Close();
        closed = true;
    }
    if (AdCardsView* cards = AdCardsView::Instance()) {
        switch (cards->shownCard()) {
            case AdCardsView::Card::Interstitial:
                cards->OnInterstitialClose();
                return true;
            case AdCardsView::Card::Rewarded:
                cards->OnRewardedClose();
                return true;
            case AdCardsView::Card::ConsentForm:
                cards->OnConsentAgree();
                return true;
            case AdCardsView::Card::None:
                break;
        }
    }
    return closed;
}

// Back to the room view at rest, in the room and view the sweep is in; "" or what could not be undone.
std::string bringBack(ScriptContext& context, const std::string& room, ROOM_ROTATE_POSITIONS facing) {
    for (int attempt = 0; attempt < 6; ++attempt) {
        if (!settle(context)) return "the game did not come to rest: " + context.busy();
        const GameStates state = GameState::CurrentState();
        RoomViewController* view = RoomViewController::Instance();
        if (closeServiceScreens()) continue;
        if (state == GameStates::ShadeState) {
            if (ShadeController* shade = ShadeController::Instance()) shade->ReturnItem();
        } else if (state == GameStates::MenuState) {
            context.runner.pressKey(Key::Back);
        } else if (view && view->IsZoomed()) {
            view->ZoomToDefault();
        } else if (state == GameStates::RoomState && view && GameModel::Instance().CurrentRoom() != room) {
            view->ChangeRoom(room, facing);
        } else if (state == GameStates::RoomState) {
            if (view && view->GetRoomRotationPos() != facing) view->SetRoomRotation(facing);
            return {};
        }
    }
    return "the game stays in " + std::string(gameStateName(GameState::CurrentState())) + " after the tap";
}

// The selectable objects of the room drawn in the current view, by name, in tree order.
std::vector<std::string> tappableNames(Node& room) {
    std::vector<std::string> names;
    room.forEachInTree([&](Node& node) {
        const Selectable* selectable = node.getComponent<Selectable>();
        if (!selectable || !selectable->enabled() || !node.activeInHierarchy()) return;
        if (std::find(names.begin(), names.end(), node.name()) == names.end()) names.push_back(node.name());
    });
    return names;
}

enum class Answer { Answered, Silent, Unreachable };

// One tap at name's centre and what came of it; a warning it logged goes into problem.
Answer tapOnce(ScriptContext& context, const std::string& name, std::string& problem) {
    const TapPlan plan = TapPlanner::plan(context, name);
    if (!plan.ok()) return Answer::Unreachable;  // off screen, or under something that is swept itself
    const size_t logBefore = context.log.lines().size();
    const Observation before = observe(context);
    context.runner.tap(plan.pixel);
    context.runner.runFor(ANSWER_WAIT);
    const Observation after = observe(context);
    if (const size_t warning = context.firstUnexpectedWarning(logBefore); warning < context.log.lines().size())
        problem = "logged a warning: \"" + context.log.lines()[warning].text + "\"";
    const bool logged = context.log.lines().size() > logBefore;
    return after == before && !logged ? Answer::Silent : Answer::Answered;
}

bool isPlace(const Node& room, const std::string& name) {
    const Node* object = room.findDescendant(name);
    return object && object->compareTag(ResourcesModel::TAG_PLACE);
}

ScriptOutcome sweep(ScriptContext& context, const ScriptLine&) {
    RoomViewController* view = RoomViewController::Instance();
    if (!view || !view->GetRoom()) return ScriptOutcome::failed("no room is shown");
    if (GameModel::Instance().IsFirstStart())
        return ScriptOutcome::failed("the start screen is up: `tap StartScreen` and `wait 1.6` first");
    if (!settle(context)) return ScriptOutcome::failed("the game is busy before the sweep: " + context.busy());
    const std::string room = GameModel::Instance().CurrentRoom();
    const ROOM_ROTATE_POSITIONS start = view->GetRoomRotationPos();
    context.toleratedWarnings.push_back(ROOM_NOT_BUILT);
    int answered = 0;
    for (int step = 0; step < 4; ++step) {
        const auto facing = static_cast<ROOM_ROTATE_POSITIONS>((static_cast<int>(start) + step) % 4);
        const std::string where = std::string(" (view ") + rotatePositionName(facing) + ")";
        auto backToRest = [&](const std::string& name) {
            std::string stuck = bringBack(context, room, facing);
            return stuck.empty() ? stuck : "after tapping " + name + where + ": " + stuck;
        };
        view->SetRoomRotation(facing);
        if (!settle(context)) return ScriptOutcome::failed("the view did not come to rest: " + context.busy());
        if (!view->GetRoom()) return ScriptOutcome::failed("the room is gone");
        const std::vector<std::string> names = tappableNames(*view->GetRoom());
        std::vector<std::string> silent;  // may answer only from inside a zoom place
        for (const std::string& name : names) {
            std::string problem;
            const Answer answer = tapOnce(context, name, problem);
            if (!problem.empty()) return ScriptOutcome::failed("tapping " + name + where + " " + problem);
            if (answer == Answer::Silent) silent.push_back(name);
            answered += answer == Answer::Answered;
            if (std::string stuck = backToRest(name); !stuck.empty()) return ScriptOutcome::failed(stuck);
        }
        // What said nothing from the room view gets a second chance from each zoom place of this view.
        for (const std::string& place : names) {
            if (silent.empty()) break;
            if (!view->GetRoom() || !isPlace(*view->GetRoom(), place)) continue;
            for (auto it = silent.begin(); it != silent.end();) {
                std::string problem;
                if (tapOnce(context, place, problem) != Answer::Answered || !view->IsZoomed()) {
                    if (std::string stuck = backToRest(place); !stuck.empty()) return ScriptOutcome::failed(stuck);
                    break;
                }
                if (!settle(context)) return ScriptOutcome::failed("the zoom into " + place + " did not end");
                const Answer answer = tapOnce(context, *it, problem);
                if (!problem.empty()) return ScriptOutcome::failed("tapping " + *it + where + " " + problem);
                it = answer == Answer::Answered ? silent.erase(it) : it + 1;
                if (std::string stuck = backToRest(place); !stuck.empty()) return ScriptOutcome::failed(stuck);
            }
        }
        if (!silent.empty())
            return ScriptOutcome::failed("tapping " + silent.front() + where +
                                         " gave no answer (no message, sound, animation, zoom, close-up, dialog, "
                                         "take or room change), from the room view or any zoom place");
    }
    view->SetRoomRotation(start);
    settle(context);
    if (answered == 0) return ScriptOutcome::failed("the room has nothing to tap");
    return ScriptOutcome::done();
}

}  // namespace

void addSweepScriptLine(ScriptCommands& commands) { commands.add("sweep", sweep); }

}  // namespace bl
