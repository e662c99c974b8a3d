// The engine log: info, warning and error lines, with a replaceable sink so tests can capture exact texts.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bl {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }
    static void write(LogLevel level, std::string_view text);

    // Replaces the sink (nullptr restores the default, which prints to stderr); returns the previous one.
    static Sink setSink(Sink sink);
    // Below this level nothing reaches the default sink (captures see everything).
    static void setConsoleLevel(LogLevel level);
};

// Collects every line written while it lives; restores the previous sink when it goes.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    int count(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    Log::Sink previous_;
};

}  // namespace bl
