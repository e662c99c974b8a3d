// The file operations the save store needs, behind an interface so tests and the headless platform
// can make reads, writes and renames fail on purpose, and a platform can make saves durable with the
// calls of its own system.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/save/SaveStatus.h"

namespace bl {

struct FileRead {
    std::string bytes;
    std::string error;  // empty when the whole file was read
    bool ok() const { return error.empty(); }
};

// Held while a folder is in use by this program; released when destroyed (or when the program ends).
class FolderLock {
public:
    virtual ~FolderLock() = default;
};

struct FolderLockResult {
    std::unique_ptr<FolderLock> lock;  // none when the folder could not be locked
    std::string error;
};

class SaveFileSystem {
public:
    // The file a folder lock is kept in; it belongs to the save folder like the records.
    static constexpr const char* lockFileName = "brasslock.lock";

    virtual ~SaveFileSystem() = default;

    virtual bool exists(const std::string& path) const = 0;
    // The whole file, or an error; a file longer than maxBytes is an error, not a partial read.
    virtual FileRead read(const std::string& path, size_t maxBytes) const = 0;
    // Creates a new file (failing when anything, a file or a link, is already there, so nothing is
    // written through a planted link), writes every byte, makes them durable where the system allows
    // it, and closes the file.
    virtual SaveStatus write(const std::string& path, std::string_view bytes) = 0;
    // Moves from over to, replacing to in one step where the system allows it.
    virtual SaveStatus rename(const std::string& from, const std::string& to) = 0;
    // Best effort: used to clean up a temporary file after a failure.
    virtual void remove(const std::string& path) = 0;
    // Creates the folder and its parents when missing.
    virtual SaveStatus makeFolder(const std::string& path) = 0;
    // The names (not paths) of the entries of a folder; empty when it cannot be read.
    virtual std::vector<std::string> list(const std::string& folder) const = 0;
    // Makes the renames done in the folder durable; nothing to do where the system offers no way.
    virtual SaveStatus syncFolder(const std::string& folder) { return SaveStatus::success(); }
    // Keeps other programs from saving in the folder while the lock lives. Without a way to lock, every
    // caller gets a lock that guards nothing.
    virtual FolderLockResult lockFolder(const std::string& folder) { return {std::make_unique<FolderLock>(), {}}; }
};

}  // namespace bl
