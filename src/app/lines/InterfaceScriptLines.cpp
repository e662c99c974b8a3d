// Play-script lines of the interface: `expect panel NAME` (the top panel of the menu layer, or "none") and
// `expect switch NAME on|off` (an on/off switch of the interface, such as SoundToggle) and
// `expect quit true|false` (whether the game has asked to quit, as the quit question's yes does).
#include <string>

#include "app/lines/GameScriptLines.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/ui/GameUIController.h"
#include "game/ui/MainMenuController.h"
#include "platform/headless/script/ScriptCommands.h"
#include "platform/headless/script/ScriptContext.h"
#include "platform/headless/script/ScriptLine.h"
#include "platform/headless/script/ScriptOutcome.h"

namespace bl {

namespace {
std::string topPanelName() {
    auto* menu = MainMenuController::Instance();
    RectTransform* top = menu ? menu->topPanel() : nullptr;
    return top ? top->node()->name() : "none";
}

ScriptOutcome expectPanel(ScriptContext&, const ScriptLine& line) {
    const std::string found = topPanelName();
    return found == line.arg(0) ? ScriptOutcome::done() : ScriptOutcome::mismatch(line.arg(0), found);
}

ScriptOutcome expectSwitch(ScriptContext& context, const ScriptLine& line) {
    const std::string& name = line.arg(0);
    const Node* node = context.findObject(name);
    const Toggle* toggle = node ? node->getComponent<Toggle>() : nullptr;
    if (!toggle) return ScriptOutcome::failed("no switch named \"" + name + "\"");
    const std::string found = toggle->isOn() ? "on" : "off";
    if (found == line.arg(1)) return ScriptOutcome::done();
    return ScriptOutcome::mismatch(name + " " + line.arg(1), name + " " + found);
}

ScriptOutcome expectQuit(ScriptContext&, const ScriptLine& line) {
    const bool wanted = line.arg(0) == "true";
    const bool asked = Engine::current().platform().quitRequested();
    if (asked == wanted) return ScriptOutcome::done();
    return ScriptOutcome::mismatch(wanted ? "a request to quit" : "no request to quit",
                                   asked ? "the game asked to quit" : "no request");
}
}  // namespace

void addInterfaceScriptLines(ScriptCommands& commands) {
    commands.setHandler("expect panel", expectPanel);
    commands.add("expect switch NAME on|off", expectSwitch);
    commands.add("expect quit true|false", expectQuit);
    // The room-name banner slides in and away by itself: `settle` does not wait for it.
    commands.addStartHook([](ScriptContext& context) {
        context.settleIgnores.push_back([](const Node& node) {
            const GameUIController* controls = GameUIController::Instance();
            const RectTransform* banner = controls ? controls->RoomNameComponent.get() : nullptr;
            return banner && banner->node() == &node;
        });
    });
}

}  // namespace bl
