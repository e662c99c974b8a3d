/*
 * Answers what handlers ask about a running game: which object a name means, which warning nobody
 * expected and what is still moving. The constructor installs the engine's own check as the first
 * entry of busyChecks; further checks go into the same list, and busy() asks them all.
 */
#include "platform/headless/script/ScriptContext.h"

#include <algorithm>

#include "engine/anim/AnimatorSystem.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/script/ScreenFraction.h"

namespace bl {
namespace {

std::string engineBusy(HeadlessRunner& runner, const ScriptContext& context) {
    Engine& engine = runner.engine();
    std::string why;
    auto ignored = [&context](const Node& node) {
        for (const auto& ignore : context.settleIgnores)
            if (ignore(node)) return true;
        return false;
    };
    // Endless motions (a bobbing arrow) and far timers (the next music change) never settle.
    if (const int tweens = engine.tweens().countSettling(30.0, ignored); tweens > 0)
        why = std::to_string(tweens) + (tweens == 1 ? " tween or delayed call" : " tweens and delayed calls");
    // Both at once read as "2 tweens and delayed calls, an animator playing a clip".
    if (engine.animators().anyMoving()) why += std::string(why.empty() ? "" : ", ") + "an animator playing a clip";
    return why;
}

}  // namespace

ScriptContext::ScriptContext(HeadlessRunner& runner, ScriptLog& log) : runner(runner), log(log) {
    // The check keeps this and reads settleIgnores at every call, so entries added later count;
    // the context must stay at its address while the check is in use.
    busyChecks.push_back([&runner, this] { return engineBusy(runner, *this); });
}

glm::vec2 ScriptContext::pixelAt(double x, double y) const { return fractionPixel(runner.screenSize(), x, y); }

Node* ScriptContext::findObject(std::string_view name) const {
    if (currentRoom)
        if (Node* room = currentRoom())
            if (Node* found = room->name() == name ? room : room->findDescendant(name)) return found;
    Scene& scene = runner.scene();
    Node* inInterface = nullptr;
    scene.root().forEachInTree([&](Node& node) {
        // After the first hit the remaining nodes are passed over, so the first canvas visited
        // that has the name wins.
        if (inInterface || !node.getComponent<Canvas>()) return;
        inInterface = node.name() == name ? &node : node.findDescendant(name);
    });
    return inInterface ? inInterface : scene.find(name);
}

size_t ScriptContext::firstUnexpectedWarning(size_t from) const {
    const auto& lines = log.lines();
    for (size_t i = from; i < lines.size(); ++i) {
        if (lines[i].level == LogLevel::Info) continue;
        // Matched lines are known by index, so the same warning logged a second time still counts
        // as unexpected.
        if (std::find(expectedLogLines.begin(), expectedLogLines.end(), i) != expectedLogLines.end()) continue;
        // A substring is enough, so an empty text in the list would cover every warning.
        const bool tolerated =
            std::any_of(toleratedWarnings.begin(), toleratedWarnings.end(),
                        [&](const std::string& text) { return lines[i].text.find(text) != std::string::npos; });
        if (!tolerated) return i;
    }
    return lines.size();
}

std::string ScriptContext::busy() const {
    std::string why;
    for (const BusyCheck& check : busyChecks)
        if (std::string part = check(); !part.empty()) why += (why.empty() ? "" : ", ") + part;
    return why;
}

}  // namespace bl
