// Runs a script line's handler so that an exception from game code fails the line instead of the run.
#pragma once

#include <exception>
#include <string>

#include "platform/headless/script/ScriptLine.h"
#include "platform/headless/script/ScriptLineKind.h"

namespace bl {

inline ScriptOutcome runSafely(const ScriptHandler& handler, ScriptContext& context, const ScriptLine& line) {
    try {
        return handler(context, line);
    } catch (const std::exception& e) {
        return ScriptOutcome::failed(std::string("the line threw an exception: ") + e.what());
    } catch (...) {
        return ScriptOutcome::failed("the line threw an exception");
    }
}

}  // namespace bl
