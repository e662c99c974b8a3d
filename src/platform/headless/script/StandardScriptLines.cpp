#include "platform/headless/script/StandardScriptLines.h"

#include <algorithm>
#include <string>

#include "engine/input/Key.h"
#include "engine/platform/Platform.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/script/ScreenFraction.h"
#include "platform/headless/script/ScriptCommands.h"
#include "platform/headless/script/ScriptContext.h"
#include "platform/headless/script/ScriptLine.h"
#include "platform/headless/script/TapPlanner.h"

namespace bl {
namespace {

constexpr int settleLimitSeconds = 30;

ScriptOutcome tapNamed(ScriptContext& context, const ScriptLine& line) {
    const TapPlan plan = TapPlanner::plan(context, line.arg(0));
    if (!plan.ok()) return ScriptOutcome::failed(plan.problem);
    context.runner.tap(plan.pixel);
    return ScriptOutcome::done();
}

// `tap-at X Y [SECONDS]`: the finger stays down for SECONDS (one frame when left out).
ScriptOutcome tapAt(ScriptContext& context, const ScriptLine& line) {
    const glm::vec2 pixel = context.pixelAt(line.value(0), line.value(1));
    if (line.args.size() > 2)
        context.runner.tapHeld(pixel, HeadlessRunner::framesIn(line.value(2)));
    else
        context.runner.tap(pixel);
    return ScriptOutcome::done();
}

// A quick stroke across the middle of the screen, 40 % of its width or height long.
ScriptOutcome swipe(ScriptContext& context, const ScriptLine& line) {
    const std::string& way = line.arg(0);
    const glm::vec2 across = way == "left"    ? glm::vec2(-1, 0)
                             : way == "right" ? glm::vec2(1, 0)
                             : way == "up"    ? glm::vec2(0, 1)
                                              : glm::vec2(0, -1);  // pixels: y up
    const glm::vec2 centre = context.runner.screenSize() * 0.5f;
    const glm::vec2 half = across * context.runner.screenSize() * 0.2f;
    context.runner.swipe(centre - half, centre + half);
    return ScriptOutcome::done();
}

// `drag X1 Y1 X2 Y2 SECONDS [POINTS]`: without POINTS the finger moves evenly; with them it is at each
// point in turn, one frame each, between the press and the release (how a recorded stroke replays).
ScriptOutcome drag(ScriptContext& context, const ScriptLine& line) {
    const glm::vec2 from = context.pixelAt(line.value(0), line.value(1));
    const glm::vec2 to = context.pixelAt(line.value(2), line.value(3));
    if (line.args.size() <= 5) {
        context.runner.drag(from, to, line.value(4));
        return ScriptOutcome::done();
    }
    const std::vector<double> numbers = readNumbers(line.arg(5)).value_or(std::vector<double>{});
    std::vector<glm::vec2> places;
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) places.push_back(context.pixelAt(numbers[i], numbers[i + 1]));
    const int held = HeadlessRunner::framesIn(line.value(4));
    if (held != static_cast<int>(places.size()) + 1)
        return ScriptOutcome::failed("the points hold the finger for " + std::to_string(places.size() + 1) +
                                     " frames, but SECONDS says " + std::to_string(held));
    context.runner.trace(from, places, to);
    return ScriptOutcome::done();
}

ScriptOutcome key(ScriptContext& context, const ScriptLine& line) {
    context.runner.pressKey(line.arg(0) == "back" ? Key::Back : Key::Space);
    return ScriptOutcome::done();
}

ScriptOutcome wait(ScriptContext& context, const ScriptLine& line) {
    context.runner.runFor(line.value(0));
    return ScriptOutcome::done();
}

ScriptOutcome settle(ScriptContext& context, const ScriptLine&) {
    if (context.runner.runUntil([&] { return context.busy().empty(); }, settleLimitSeconds))
        return ScriptOutcome::done();
    return ScriptOutcome::mismatch("nothing moving within " + std::to_string(settleLimitSeconds) + " s",
                                   "still busy: " + context.busy());
}

ScriptOutcome screenshot(ScriptContext& context, const ScriptLine& line) {
    if (context.runner.platform().captureScreenshot(line.arg(0))) return ScriptOutcome::done();
    return ScriptOutcome::failed("no renderer in this run, so no screenshot (pictures need the window platform)");
}

// Each `expect log` looks past the line the previous one matched, so two of them need two lines.
ScriptOutcome expectLog(ScriptContext& context, const ScriptLine& line) {
    const size_t at = context.log.find(line.arg(0), context.logCursor);
    if (at < context.log.lines().size()) {
        context.logCursor = at + 1;
        context.expectedLogLines.push_back(at);
        return ScriptOutcome::done();
    }
    const auto& lines = context.log.lines();
    const size_t fresh = lines.size() - std::min(context.logCursor, lines.size());
    const std::string found =
        fresh == 0 ? std::string("no new log lines")
                   : std::to_string(fresh) + " new log lines without it, the last \"" + lines.back().text + "\"";
    return ScriptOutcome::mismatch("a log line containing \"" + line.arg(0) + "\"", found);
}

// `tolerate log TEXT`: from here on, warnings containing TEXT are expected wherever they come (a door to a
// room that is not built yet, tapped by a sweep).
ScriptOutcome tolerateLog(ScriptContext& context, const ScriptLine& line) {
    context.toleratedWarnings.push_back(line.arg(0));
    return ScriptOutcome::done();
}

struct LineEntry {
    const char* pattern;
    ScriptHandler handler;  // none: game code answers it
};

}  // namespace

void addStandardScriptLines(ScriptCommands& commands) {
    const LineEntry grammar[] = {
        {"tap NAME", tapNamed},
        {"tap-at X Y [SECONDS]", tapAt},
        {"slot ITEM", {}},
        {"swipe left|right|up|down", swipe},
        {"drag X1 Y1 X2 Y2 SECONDS [POINTS]", drag},
        {"key back|space", key},
        {"ad reward|close|fail", {}},
        {"consent agree|decline|ask", {}},
        {"wait SECONDS", wait},
        {"settle", settle},
        {"expect trigger KEY true|false", {}},
        {"expect item ITEM", {}},
        {"expect no-item ITEM", {}},
        {"expect selected ITEM", {}},  // an item name, or none
        {"expect room ROOMNAME", {}},
        {"expect view FRONT|RIGHT|BACK|LEFT", {}},
        {"expect state STATE", {}},
        {"expect message TEXT", {}},
        {"expect panel NAME", {}},
        {"expect sound NAME", {}},
        {"language en|ru|de|fr|pt|it|es", {}},
        {"screenshot FILE", screenshot},
        {"expect log TEXT", expectLog},
        {"tolerate log TEXT", tolerateLog},
    };
    for (const LineEntry& entry : grammar) commands.add(entry.pattern, entry.handler);
}

}  // namespace bl
