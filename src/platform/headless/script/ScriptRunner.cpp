/*
 * Reads a script, runs its lines through their handlers and turns the result into an exit code.
 * runText parses everything first, so a malformed line returns 2 before any start hook or handler
 * has run. The run stops at the first line that fails or has nothing to answer it; the log is
 * searched for unexpected warnings after the last line.
 */
#include "platform/headless/script/ScriptRunner.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/script/PlayScript.h"
#include "platform/headless/script/SafeHandler.h"
#include "platform/headless/script/ScriptCommands.h"
#include "platform/headless/script/ScriptContext.h"

namespace bl {

ScriptRunner::ScriptRunner(const ScriptCommands& commands, ScriptContext& context, std::ostream& out,
                           std::ostream& errors)
    : commands_(commands), context_(context), out_(out), errors_(errors) {}

namespace {
// A line is echoed whole up to this many bytes; a longer one (a runaway generator) is cut.
constexpr size_t echoLimit = 200;

// A 250-byte line shows its first 200 bytes and then "… (250 bytes)".
std::string echo(std::string_view text) {
    if (text.size() <= echoLimit) return std::string(text);
    return std::string(text.substr(0, echoLimit)) + "… (" + std::to_string(text.size()) + " bytes)";
}
}  // namespace

std::optional<std::string> ScriptRunner::readFile(const std::string& path, std::ostream& errors) {
    // Only a regular file is opened: a FIFO or a device would wait for a writer that never comes.
    std::error_code notAFile;
    // The error_code overloads report a failure as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, notAFile)) {
        errors << path << ": cannot read the play script"
               << (std::filesystem::exists(path, notAFile) ? " (it is not a regular file)" : "") << "\n";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    // An empty file sets the fail bit of text, not of in, so it is returned as an empty source.
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        errors << path << ": cannot read the play script\n";
        return std::nullopt;
    }
    std::string source = text.str();
    // Editors on some systems start a UTF-8 file with a byte-order mark; it is no part of the first line.
    if (source.rfind("\xEF\xBB\xBF", 0) == 0) source.erase(0, 3);
    return source;
}

int ScriptRunner::reportProblem(const ScriptProblem& problem, const std::string& name, std::ostream& errors) {
    errors << name << ":" << problem.line << ": malformed line: " << echo(problem.text) << "\n  " << echo(problem.what)
           << "\n";
    return 2;
}

int ScriptRunner::runText(std::string_view source, const std::string& name) {
    const PlayScript script = PlayScript::parse(source, commands_);
    if (const auto& problem = script.problem()) return reportProblem(*problem, name, errors_);
    return run(script, name);
}

// Does not ask script.ok(): the lines before a malformed one would run, so a caller with its own
// PlayScript has to check first.
int ScriptRunner::run(const PlayScript& script, const std::string& name) {
    // The hooks run at each call, while the context keeps its log cursor and matched lines from
    // one call to the next.
    commands_.prepare(context_);
    int expectations = 0;
    // Where each line's log lines start, so an unexpected warning is reported at the line that caused it.
    std::vector<std::pair<size_t, int>> logStarts;
    for (const ScriptLine& line : script.lines()) {
        logStarts.emplace_back(context_.log.lines().size(), line.number);
        const std::string where = name + ":" + std::to_string(line.number) + ": ";
        // Calling an empty handler would throw, and runSafely would report that as a failed line;
        // asking first keeps the two cases apart.
        if (!line.kind->handler) {
            errors_ << where << "not available yet: " << echo(line.text) << "\n";
            return 1;
        }
        const ScriptOutcome outcome = runSafely(line.kind->handler, context_, line);
        if (outcome.status == ScriptOutcome::Status::NotAvailable) {
            errors_ << where << "not available yet: " << echo(line.text) << "\n";
            return 1;
        }
        if (outcome.status == ScriptOutcome::Status::Failed) {
            errors_ << where << "failed: " << echo(line.text) << "\n";
            if (!outcome.message.empty()) errors_ << "  " << outcome.message << "\n";
            if (!outcome.expected.empty() || !outcome.found.empty())
                errors_ << "  expected: " << outcome.expected << "\n  found:    " << outcome.found << "\n";
            return 1;
        }
        if (line.kind->isExpectation()) ++expectations;
    }
    // Looked at after the last line because a later `expect log` may still match an earlier
    // warning.
    if (const size_t at = context_.firstUnexpectedWarning(); at < context_.log.lines().size()) {
        int during = 0;
        for (const auto& [start, number] : logStarts)
            if (start <= at) during = number;
        errors_ << name << ":" << during << ": failed: a warning no line expected\n  \""
                << context_.log.lines()[at].text << "\"\n  (add `expect log TEXT` after the line if it is meant)\n";
        return 1;
    }

    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", context_.runner.time());
    // Blank and comment lines were dropped by the parser and are not in this count.
    out_ << name << ": passed, " << script.lines().size() << " lines (" << expectations << " expectations) in "
         << seconds << " s of game time\n";
    return 0;
}

}  // namespace bl
