// `expect message TEXT`: a speech board now shown contains TEXT. A board shrinking away, or parked
// off-screen while its object is switched off, is not shown.
#include <string>

#include "app/lines/GameScriptLines.h"
#include "engine/scene/Node.h"
#include "game/ui/messages/MessageConsroller.h"
#include "game/ui/messages/MessageText.h"
#include "platform/headless/script/ScriptCommands.h"
#include "platform/headless/script/ScriptContext.h"
#include "platform/headless/script/ScriptLine.h"

namespace bl {
namespace {

ScriptOutcome expectMessage(ScriptContext&, const ScriptLine& line) {
    const std::string& wanted = line.arg(0);
    MessageConsroller* messages = MessageConsroller::Instance();
    if (!messages) return ScriptOutcome::failed("the scene has no MessageConsroller");
    std::string shown;
    for (const Handle<MessageText>& board : messages->messageArray()) {
        if (!board || board->isParked()) continue;
        if (board->message().find(wanted) != std::string_view::npos) return ScriptOutcome::done();
        shown += (shown.empty() ? "\"" : ", \"") + std::string(board->message()) + "\"";
    }
    return ScriptOutcome::mismatch("a message containing \"" + wanted + "\"",
                                   shown.empty() ? "no message shown" : shown);
}

}  // namespace

void addMessageScriptLines(ScriptCommands& commands) {
    commands.setHandler("expect message", expectMessage);
    // A speech board runs out by itself: `settle` does not wait for it, so `expect message` can follow.
    commands.addStartHook([](ScriptContext& context) {
        context.settleIgnores.push_back([](const Node& node) { return node.getComponent<MessageText>() != nullptr; });
    });
}

}  // namespace bl
