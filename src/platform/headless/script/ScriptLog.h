// The engine log during a scripted run: every line is kept for `expect log` and also printed, as the
// default log would print it.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace bl {

class ScriptLog {
public:
    // echo: where lines are printed (nullptr: nowhere).
    explicit ScriptLog(std::FILE* echo = stderr);
    ~ScriptLog();
    ScriptLog(const ScriptLog&) = delete;
    ScriptLog& operator=(const ScriptLog&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    // The first line from `from` on that contains text, or lines().size() when none does.
    size_t find(std::string_view text, size_t from = 0) const;

private:
    std::vector<LogLine> lines_;
    std::FILE* echo_;
    Log::Sink previous_;
};

}  // namespace bl
