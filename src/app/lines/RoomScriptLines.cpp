// Play-script lines about the room view: which room the player is in, which way the view faces and which
// place it is zoomed into (`expect zoom PLACE`, or `expect zoom none`). They also make `tap NAME` look in the current
// room first and `settle` wait for turns, zooms and room changes.
#include <string>

#include "app/lines/GameScriptLines.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/GameModel.h"
#include "game/rooms/RoomViewController.h"
#include "game/rooms/testing/TestRoomLogic.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/script/ScriptCommands.h"
#include "platform/headless/script/ScriptContext.h"
#include "platform/headless/script/ScriptLine.h"

namespace bl {
namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

Node* roomShown() {
    const RoomViewController* view = RoomViewController::Instance();
    return view ? view->GetRoom() : nullptr;
}

// What of the room view is still moving, in words; "" when it rests.
std::string roomViewBusy() {
    const RoomViewController* view = RoomViewController::Instance();
    if (!view) return "";
    const TweenSystem& tweens = Engine::current().tweens();
    std::string why;
    auto add = [&why](const char* part) { why += (why.empty() ? "" : ", ") + std::string(part); };
    if (view->IsRotating()) add("the room turning");
    if (const Node* scale = view->ScaleContainer.get(); scale && tweens.isTweening(scale)) add("a zoom");
    const Node* room = view->GetRoom();
    if ((room && tweens.isTweening(room)) || Engine::current().scene().find("roomRIP")) add("a room change");
    return why;
}

void installRoomHooks(ScriptContext& context) {
    context.currentRoom = roomShown;
    context.busyChecks.push_back(roomViewBusy);
}

ScriptOutcome expectRoom(ScriptContext&, const ScriptLine& line) {
    const std::string& wanted = line.arg(0);
    const std::string& current = GameModel::Instance().CurrentRoom();
    const Node* shown = roomShown();
    const std::string shownName = shown ? shown->name() : std::string("no room");
    if (current == wanted && shown && shown->name() == wanted) return ScriptOutcome::done();
    return ScriptOutcome::mismatch("the room " + quoted(wanted),
                                   "current room " + quoted(current) + ", shown " + quoted(shownName));
}

ScriptOutcome expectView(ScriptContext&, const ScriptLine& line) {
    const RoomViewController* view = RoomViewController::Instance();
    if (!view) return ScriptOutcome::failed("there is no room view in the scene");
    const std::string found = rotatePositionName(view->GetRoomRotationPos());
    if (found == line.arg(0)) return ScriptOutcome::done();
    return ScriptOutcome::mismatch("the view " + line.arg(0), found);
}

ScriptOutcome expectZoom(ScriptContext&, const ScriptLine& line) {
    const RoomViewController* view = RoomViewController::Instance();
    if (!view) return ScriptOutcome::failed("there is no room view in the scene");
    const Node* place = view->zoomPlace.get();
    const std::string found = place ? place->name() : std::string("none");
    if (found == line.arg(0)) return ScriptOutcome::done();
    return ScriptOutcome::mismatch(line.arg(0) == "none" ? "no zoom" : "a zoom into " + quoted(line.arg(0)),
                                   place ? "zoomed into " + quoted(found) : std::string("not zoomed"));
}

// `expect shown NAME` / `expect hidden NAME`: an object of the current room, drawn or not.
ScriptOutcome expectShown(ScriptContext& context, const ScriptLine& line, bool wanted) {
    Node* room = roomShown();
    if (!room) return ScriptOutcome::failed("no room is shown");
    Node* object = room->name() == line.arg(0) ? room : room->findDescendant(line.arg(0));
    if (!object)
        return ScriptOutcome::failed("the room " + quoted(room->name()) + " has no object " + quoted(line.arg(0)));
    const bool shown = object->activeInHierarchy();
    if (shown == wanted) return ScriptOutcome::done();
    return ScriptOutcome::mismatch(quoted(line.arg(0)) + (wanted ? " shown" : " hidden"), shown ? "shown" : "hidden");
}

// `enter ROOMNAME [VIEW]`: a room test's shortcut into its room, as a door would take the player there.
ScriptOutcome enterRoom(ScriptContext& context, const ScriptLine& line) {
    RoomViewController* view = RoomViewController::Instance();
    if (!view) return ScriptOutcome::failed("there is no room view in the scene");
    if (GameModel::Instance().IsFirstStart())
        return ScriptOutcome::failed("the start screen is up: `tap StartScreen` and `wait 1.6` first");
    ROOM_ROTATE_POSITIONS facing = view->GetRoomRotationPos();
    if (line.args.size() > 1 && !rotatePositionFromName(line.arg(1), facing))
        return ScriptOutcome::failed("no view called " + quoted(line.arg(1)) + " (FRONT, RIGHT, BACK or LEFT)");
    if (view->IsZoomed()) view->ZoomToDefault();
    context.runner.runUntil([&] { return context.busy().empty(); }, 30);
    if (!view->ChangeRoom(line.arg(0), facing))
        return ScriptOutcome::failed("cannot enter " + quoted(line.arg(0)) + " (see the log)");
    if (!context.runner.runUntil([&] { return context.busy().empty(); }, 30))
        return ScriptOutcome::failed("the room change to " + quoted(line.arg(0)) + " did not end");
    return ScriptOutcome::done();
}

}  // namespace

void addRoomScriptLines(ScriptCommands& commands) {
    // The test rooms' script, for play scripts run over the test assets.
    registerTestRoomComponents();
    commands.addStartHook(installRoomHooks);
    commands.setHandler("expect room", expectRoom);
    commands.setHandler("expect view", expectView);
    commands.add("expect zoom PLACE", expectZoom);
    commands.add("expect shown NAME", [](ScriptContext& c, const ScriptLine& l) { return expectShown(c, l, true); });
    commands.add("expect hidden NAME", [](ScriptContext& c, const ScriptLine& l) { return expectShown(c, l, false); });
    commands.add("enter ROOMNAME [VIEW]", enterRoom);
}

}  // namespace bl
