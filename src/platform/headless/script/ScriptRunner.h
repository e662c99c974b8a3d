// Runs a play script: reads it whole, then runs its lines in order until one fails. Prints what went
// wrong with the line's number, or a one-line summary when every line ran.
// Exit codes: 0 every line ran and every expectation held; 1 a line failed or is not available yet;
// 2 the script could not be read or has a malformed line.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace bl {

class ScriptCommands;
class ScriptContext;
class PlayScript;
struct ScriptProblem;

class ScriptRunner {
public:
    ScriptRunner(const ScriptCommands& commands, ScriptContext& context, std::ostream& out, std::ostream& errors);

    // The text of a script file, or nullopt after printing why it cannot be read.
    static std::optional<std::string> readFile(const std::string& path, std::ostream& errors);
    // Prints the malformed line with its number; the exit code for it.
    static int reportProblem(const ScriptProblem& problem, const std::string& name, std::ostream& errors);

    // name: how messages call the script (its file name).
    int run(const PlayScript& script, const std::string& name);
    // Parses, then runs.
    int runText(std::string_view source, const std::string& name);

private:
    const ScriptCommands& commands_;
    ScriptContext& context_;
    std::ostream& out_;
    std::ostream& errors_;
};

}  // namespace bl
