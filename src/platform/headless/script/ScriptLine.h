// One parsed line of a play script: which kind of line it is and its checked arguments.
#pragma once

#include <string>
#include <vector>

namespace bl {

struct ScriptLineKind;

struct ScriptLine {
    int number = 0;    // 1-based, in the file
    std::string text;  // as written, without its comment and outer blanks
    const ScriptLineKind* kind = nullptr;
    std::vector<std::string> args;  // after the line's name; a TEXT argument is the rest of the line
    std::vector<double> numbers;    // args[i] read as a number where the grammar wants one, else 0

    const std::string& arg(size_t index) const { return args.at(index); }
    double value(size_t index) const { return numbers.at(index); }
};

}  // namespace bl
