// The save store's files on the real disk, through the standard library only (the portable fallback;
// a platform with its own system calls adds durability and locking, see src/platform/posix).
#pragma once

#include "engine/save/SaveFileSystem.h"

namespace bl {

class DiskFileSystem : public SaveFileSystem {
public:
    // One shared instance; it keeps no state.
    static DiskFileSystem& instance();

    bool exists(const std::string& path) const override;
    FileRead read(const std::string& path, size_t maxBytes) const override;
    // Exclusive creation (C's "x" mode), flush and close; the standard library has no portable fsync, so
    // a power cut may still lose the newest record (never the one before it: see SaveStore).
    SaveStatus write(const std::string& path, std::string_view bytes) override;
    SaveStatus rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;
    SaveStatus makeFolder(const std::string& path) override;
    std::vector<std::string> list(const std::string& folder) const override;
};

}  // namespace bl
