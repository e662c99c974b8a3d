// The save store's files with the POSIX calls that make a save survive a power cut and keep two programs
// apart: new files are created exclusively and never through a link, written and fsync'd before they
// are renamed, the folder is fsync'd after a rename, and a folder is locked with flock.
#pragma once

#include "engine/save/DiskFileSystem.h"

namespace bl {

class PosixFileSystem : public DiskFileSystem {
public:
    SaveStatus write(const std::string& path, std::string_view bytes) override;
    SaveStatus syncFolder(const std::string& folder) override;
    // An exclusive flock on the folder's lock file, taken without waiting; released with the lock object
    // or when the process ends, however it ends.
    FolderLockResult lockFolder(const std::string& folder) override;
};

}  // namespace bl
