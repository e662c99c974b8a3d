/*
 * Sends each log line to one process-wide sink, or to stderr when no sink is set. The sink is
 * asked first, so the console level filters only the stderr output. LogCapture installs itself
 * through setSink and puts the previous sink back when destroyed, so nested captures must end in
 * reverse order.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace bl {
namespace {
Log::Sink& currentSink() {
    static Log::Sink sink;
    return sink;
}
LogLevel& consoleLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}
const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}
}  // namespace

void Log::write(LogLevel level, std::string_view text) {
    if (auto& sink = currentSink()) {
        sink(level, text);
        return;
    }
    if (level < consoleLevel()) return;
    // A string_view need not end in a zero, so the precision bounds the read.
    std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
}

Log::Sink Log::setSink(Sink sink) {
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

void Log::setConsoleLevel(LogLevel level) { consoleLevel() = level; }

LogCapture::LogCapture() {
    previous_ = Log::setSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { Log::setSink(std::move(previous_)); }

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

int LogCapture::count(std::string_view text) const {
    int n = 0;
    // Counts matching lines, not occurrences; an empty text matches every line.
    for (const auto& line : lines_)
        if (line.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace bl
