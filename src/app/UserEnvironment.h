// What the windowed game takes from the user's environment when the command line does not say: the
// folder of the saved game and the system language. Only the program reads the environment; the engine
// and the game get the answers through the platform.
#pragma once

#include <functional>
#include <string>

namespace bl {

class UserEnvironment {
public:
    // A variable's value, or nullptr when it is unset (std::getenv by default).
    using Lookup = std::function<const char*(const char* name)>;

    explicit UserEnvironment(Lookup lookup = {});

    // $XDG_DATA_HOME/brasslock, else $HOME/.local/share/brasslock, else "brasslock" here.
    std::string dataFolder() const;
    // The language of LC_ALL, LC_MESSAGES or LANG, the first one set: "de_DE.UTF-8" → "de_DE",
    // "ru_RU@euro" → "ru_RU"; "C", "POSIX" or nothing → "en".
    std::string language() const;

private:
    std::string value(const char* name) const;

    Lookup lookup_;
};

}  // namespace bl
