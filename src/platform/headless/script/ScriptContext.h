// What the lines of a running play script work with: the headless runner, the log, and the hooks that
// game code fills in as it arrives (where the current room is, what counts as still moving).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/headless/script/ScriptLog.h"

namespace bl {

class HeadlessRunner;
class Node;

class ScriptContext {
public:
    // "" when idle, else what is still running ("2 tweens"); settle waits until every check is idle.
    using BusyCheck = std::function<std::string()>;

    ScriptContext(HeadlessRunner& runner, ScriptLog& log);

    HeadlessRunner& runner;
    ScriptLog& log;
    // The room the player is in, searched first by `tap NAME`; none until the game sets it.
    std::function<Node*()> currentRoom;
    // Starts with the engine's: running tweens and delayed calls, animators playing a clip.
    std::vector<BusyCheck> busyChecks;
    // Where `expect log` looks next: the line after the one it last matched.
    size_t logCursor = 0;
    // Log lines an `expect log` matched: warnings among them were expected.
    std::vector<size_t> expectedLogLines;
    // Warnings every run may show (a text each contains); one place names them, not every script.
    std::vector<std::string> toleratedWarnings;
    // Tweens and delayed calls on objects these accept do not hold up `settle` (speech boards run out
    // by themselves).
    std::vector<std::function<bool(const Node&)>> settleIgnores;

    // The first warning or error from log line `from` on that no `expect log` matched and no tolerated
    // text covers; lines().size() when there is none.
    size_t firstUnexpectedWarning(size_t from = 0) const;

    // A point given as fractions of the width and height from the top left, in pixels (origin bottom left).
    glm::vec2 pixelAt(double x, double y) const;
    // The object named exactly so: in the current room, then under the interface canvases, then
    // anywhere in the scene (inactive objects included, so a line can say it is hidden).
    Node* findObject(std::string_view name) const;
    // What keeps the scene busy, or "" when nothing does.
    std::string busy() const;
};

}  // namespace bl
