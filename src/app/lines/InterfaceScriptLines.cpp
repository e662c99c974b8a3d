// Play-script lines of the interface: `expect panel NAME` (the top panel of the menu layer, or "none") and
// `expect switch NAME on|off` (an on/off switch of the interface, such as SoundToggle) and
// `expect quit true|false` (whether the game has asked to quit, as the quit question's yes does) and
// `expect control NAME shown|hidden` (an in-game control, such as HintButton, on the screen or slid away).
#include <string>

#include "app/lines/GameScriptLines.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/ui/GameUIController.h"
#include "game/ui/MainMenuController.h"
#include "platform/headless/HeadlessRunner.h"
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

// On the screen: active, and the middle of its rectangle inside the screen.
ScriptOutcome expectControl(ScriptContext& context, const ScriptLine& line) {
    const std::string& name = line.arg(0);
    const Node* node = context.findObject(name);
    const RectTransform* rect = node ? node->getComponent<RectTransform>() : nullptr;
    const Camera* camera = Camera::main();
    if (!rect || !camera) return ScriptOutcome::failed("no interface control named \"" + name + "\"");
    const glm::vec3 centre = camera->worldToScreenPoint(rect->worldCenter());
    const glm::vec2 size = context.runner.screenSize();
    const bool onScreen = centre.x >= 0 && centre.y >= 0 && centre.x < size.x && centre.y < size.y;
    const std::string found = node->activeInHierarchy() && onScreen ? "shown" : "hidden";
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
    commands.add("expect control NAME shown|hidden", expectControl);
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
