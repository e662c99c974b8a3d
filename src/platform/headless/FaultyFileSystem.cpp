/*
 * Puts a failure counter per operation in front of a real disk. Reads, writes, renames and folder
 * creation ask shouldFail() first and go through to the disk unchanged when it says no.
 */
#include "platform/headless/FaultyFileSystem.h"

namespace bl {

bool FaultyFileSystem::shouldFail(Operation operation) const {
    int& left = failures_[index(operation)];
    if (left == 0) return false;
    // Only positive counts run down: after failNext(op, 2) two calls fail and the third passes,
    // while -1 stays until cleared.
    if (left > 0) --left;
    ++failed_[index(operation)];
    return true;
}

FileRead FaultyFileSystem::read(const std::string& path, size_t maxBytes) const {
    if (shouldFail(Operation::Read)) return {{}, "cannot read " + path + ": injected read failure"};
    return disk_.read(path, maxBytes);
}

SaveStatus FaultyFileSystem::write(const std::string& path, std::string_view bytes) {
    if (shouldFail(Operation::Write)) {
        // The status of this partial write is dropped, since the caller gets the injected failure
        // either way.
        disk_.write(path, bytes.substr(0, bytes.size() / 2));
        return SaveStatus::failure("cannot write " + path + ": injected write failure (no space left)");
    }
    return disk_.write(path, bytes);
}

SaveStatus FaultyFileSystem::rename(const std::string& from, const std::string& to) {
    if (shouldFail(Operation::Rename)) return SaveStatus::failure("cannot rename " + from + ": injected failure");
    return disk_.rename(from, to);
}

SaveStatus FaultyFileSystem::makeFolder(const std::string& path) {
    if (shouldFail(Operation::MakeFolder))
        return SaveStatus::failure("cannot create the folder " + path + ": injected failure");
    return disk_.makeFolder(path);
}

}  // namespace bl
