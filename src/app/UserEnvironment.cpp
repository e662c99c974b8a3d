/*
 * Works out the save folder and the language from environment variables, read through a
 * replaceable lookup.
 */
#include "app/UserEnvironment.h"

#include <cstdlib>
#include <filesystem>

namespace bl {

UserEnvironment::UserEnvironment(Lookup lookup)
    : lookup_(lookup ? std::move(lookup) : Lookup([](const char* name) { return std::getenv(name); })) {}

// Unset and empty variables both come back as "", so callers treat them alike.
std::string UserEnvironment::value(const char* name) const {
    const char* text = lookup_(name);
    return text ? std::string(text) : std::string();
}

std::string UserEnvironment::dataFolder() const {
    namespace fs = std::filesystem;
    // Relative values are to be ignored, as the XDG base directories say.
    if (const fs::path data = value("XDG_DATA_HOME"); data.is_absolute()) return (data / "brasslock").string();
    // An unset HOME gives an empty path, which is not absolute, so the relative fallback is used.
    if (const fs::path home = value("HOME"); home.is_absolute())
        return (home / ".local" / "share" / "brasslock").string();
    return "brasslock";
}

std::string UserEnvironment::language() const {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string locale = value(name);
        if (locale.empty()) continue;
        locale = locale.substr(0, locale.find_first_of(".@"));
        // The first non-empty variable decides: LC_ALL=C gives "en" even when LANG is de_DE.
        if (locale.empty() || locale == "C" || locale == "POSIX") return "en";
        return locale;
    }
    return "en";
}

}  // namespace bl
