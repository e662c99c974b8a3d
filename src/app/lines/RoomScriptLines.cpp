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

// The context has no start-up hook for game lines, so the lines that need the room view install it
// on their first run.
void installRoomHooks(ScriptContext& context) {
    if (context.currentRoom) return;
    context.currentRoom = roomShown;
    context.busyChecks.push_back(roomViewBusy);
}

ScriptHandler withRoomHooks(ScriptHandler inner) {
    return [inner = std::move(inner)](ScriptContext& context, const ScriptLine& line) {
        installRoomHooks(context);
        return inner ? inner(context, line) : ScriptOutcome::notAvailable();
    };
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

void wrapStandardLine(ScriptCommands& commands, const char* name) {
    if (const ScriptLineKind* kind = commands.find(name)) commands.setHandler(name, withRoomHooks(kind->handler));
}

}  // namespace

void addRoomScriptLines(ScriptCommands& commands) {
    // The test rooms' script, for play scripts run over the test assets.
    registerTestRoomComponents();
    wrapStandardLine(commands, "tap");
    wrapStandardLine(commands, "settle");
    commands.setHandler("expect room", withRoomHooks(expectRoom));
    commands.setHandler("expect view", withRoomHooks(expectView));
    commands.add("expect zoom PLACE", withRoomHooks(expectZoom));
}

}  // namespace bl
