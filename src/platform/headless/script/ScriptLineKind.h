// One kind of play-script line: its name ("expect trigger"), its arguments and what runs it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/script/ScriptArg.h"
#include "platform/headless/script/ScriptOutcome.h"

namespace bl {

class ScriptContext;
struct ScriptLine;

using ScriptHandler = std::function<ScriptOutcome(ScriptContext&, const ScriptLine&)>;

struct ScriptLineKind {
    std::string name;   // the leading words: "tap", "expect trigger"
    std::string usage;  // the whole pattern: "expect trigger KEY true|false"
    std::vector<ScriptArg> args;
    // Empty while the subsystem the line needs does not exist: the line parses and answers
    // "not available yet" when it runs.
    ScriptHandler handler;

    bool isExpectation() const { return name.rfind("expect ", 0) == 0; }
};

}  // namespace bl
