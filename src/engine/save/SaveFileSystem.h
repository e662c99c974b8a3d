// The file operations the save store needs, behind an interface so tests and the headless platform
// can make reads, writes and renames fail on purpose.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/save/SaveStatus.h"

namespace bl {

struct FileRead {
    std::string bytes;
    std::string error;  // empty when the whole file was read
    bool ok() const { return error.empty(); }
};

class SaveFileSystem {
public:
    virtual ~SaveFileSystem() = default;

    virtual bool exists(const std::string& path) const = 0;
    // The whole file, or an error; a file longer than maxBytes is an error, not a partial read.
    virtual FileRead read(const std::string& path, size_t maxBytes) const = 0;
    // Creates or truncates the file, writes every byte, flushes and closes it.
    virtual SaveStatus write(const std::string& path, std::string_view bytes) = 0;
    // Moves from over to, replacing to in one step where the system allows it.
    virtual SaveStatus rename(const std::string& from, const std::string& to) = 0;
    // Best effort: used to clean up a temporary file after a failure.
    virtual void remove(const std::string& path) = 0;
    // Creates the folder and its parents when missing.
    virtual SaveStatus makeFolder(const std::string& path) = 0;
};

}  // namespace bl
