// The save store's files on disk with failures on demand: tests and scripted runs make reads, writes,
// renames or folder creation fail to prove that no record is lost or half-read.
#pragma once

#include <array>

#include "platform/posix/PosixFileSystem.h"

namespace bl {

class FaultyFileSystem : public SaveFileSystem {
public:
    enum class Operation { Read, Write, Rename, MakeFolder };

    // The next `times` calls of that operation fail (-1: every call until cleared).
    void failNext(Operation operation, int times = 1) { failures_[index(operation)] = times; }
    void failAlways(Operation operation) { failNext(operation, -1); }
    void clearFailures() { failures_.fill(0); }
    // How many calls of the operation have failed on purpose so far.
    int failedCount(Operation operation) const { return failed_[index(operation)]; }

    bool exists(const std::string& path) const override { return disk_.exists(path); }
    FileRead read(const std::string& path, size_t maxBytes) const override;
    // A failing write leaves half the bytes behind, as a full disk would.
    SaveStatus write(const std::string& path, std::string_view bytes) override;
    SaveStatus rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override { disk_.remove(path); }
    SaveStatus makeFolder(const std::string& path) override;
    std::vector<std::string> list(const std::string& folder) const override { return disk_.list(folder); }
    SaveStatus syncFolder(const std::string& folder) override { return disk_.syncFolder(folder); }
    FolderLockResult lockFolder(const std::string& folder) override { return disk_.lockFolder(folder); }

private:
    static size_t index(Operation operation) { return static_cast<size_t>(operation); }
    bool shouldFail(Operation operation) const;

    PosixFileSystem disk_;
    mutable std::array<int, 4> failures_{};
    mutable std::array<int, 4> failed_{};
};

}  // namespace bl
