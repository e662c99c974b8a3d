// A play script read whole before anything runs: one action or expectation per line, '#' starts a
// comment (at the start of a word), blank lines are skipped. The first malformed line stops the reading
// with its number and what is wrong.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/script/ScriptLine.h"

namespace bl {

class ScriptCommands;

struct ScriptProblem {
    int line = 0;
    std::string text;  // the line as written
    std::string what;  // what is wrong, with the usage when it helps
};

class PlayScript {
public:
    static PlayScript parse(std::string_view source, const ScriptCommands& commands);

    bool ok() const { return !problem_; }
    const std::optional<ScriptProblem>& problem() const { return problem_; }
    const std::vector<ScriptLine>& lines() const { return lines_; }

private:
    std::vector<ScriptLine> lines_;
    std::optional<ScriptProblem> problem_;
};

}  // namespace bl
