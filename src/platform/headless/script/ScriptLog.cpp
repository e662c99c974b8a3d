/*
 * Takes the place of the log's sink while it exists, storing each line before printing it with a
 * prefix for its level.
 */
#include "platform/headless/script/ScriptLog.h"

namespace bl {

ScriptLog::ScriptLog(std::FILE* echo) : echo_(echo) {
    previous_ = Log::setSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
        if (!echo_) return;
        const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        std::fprintf(echo_, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    });
}

// Puts back the sink found at construction, so nested logs must end in reverse order.
ScriptLog::~ScriptLog() { Log::setSink(std::move(previous_)); }

size_t ScriptLog::find(std::string_view text, size_t from) const {
    for (size_t i = from; i < lines_.size(); ++i)
        if (lines_[i].text.find(text) != std::string::npos) return i;
    return lines_.size();
}

}  // namespace bl
