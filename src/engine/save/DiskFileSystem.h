// The save store's files on the real disk, through the standard library only.
#pragma once

#include "engine/save/SaveFileSystem.h"

namespace bl {

class DiskFileSystem : public SaveFileSystem {
public:
    // One shared instance; it keeps no state.
    static DiskFileSystem& instance();

    bool exists(const std::string& path) const override;
    FileRead read(const std::string& path, size_t maxBytes) const override;
    // flush + close and a check of the stream; the standard library has no portable fsync, so a power
    // cut may still lose the newest record (never the one before it: the rename comes after the close).
    SaveStatus write(const std::string& path, std::string_view bytes) override;
    SaveStatus rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;
    SaveStatus makeFolder(const std::string& path) override;
};

}  // namespace bl
