// Reads brasslock's command line into AppOptions: a command (play, script FILE, help) and the common
// options in any order, as "--name value" or "--name=value". Anything it does not understand is an
// error with a message; the caller prints it with the usage and exits 2.
#pragma once

#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace bl {

class CommandLine {
public:
    struct Result {
        AppOptions options;
        std::string error;  // empty when the line was understood
        bool ok() const { return error.empty(); }
    };

    // args: the words after the program name.
    static Result parse(const std::vector<std::string>& args, const std::string& defaultAssetsDir);
    static std::string usage();
};

}  // namespace bl
