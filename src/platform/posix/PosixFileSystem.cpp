/*
 * Writes save files, flushes folders and takes the folder lock through direct system calls,
 * turning each failure into a message that names the path and the system's reason. A write reports
 * success only after the bytes, the fsync and the close have all succeeded. Error paths copy errno
 * before closing the descriptor, since close may overwrite it.
 */
#include "platform/posix/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace bl {
namespace {

std::string reason(int error) { return std::strerror(error); }

// An empty folder yields the bare name, relative to the working directory, which matches the "."
// that syncFolder opens.
std::string inFolder(const std::string& folder, const char* name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Owns the descriptor, which must stay open for as long as the lock is to be held.
class FlockLock : public FolderLock {
public:
    explicit FlockLock(int fd) : fd_(fd) {}
    ~FlockLock() override { ::close(fd_); }  // closing the file releases the lock

private:
    int fd_;
};

}  // namespace

SaveStatus PosixFileSystem::write(const std::string& path, std::string_view bytes) {
    // O_EXCL makes this fail if the path already exists, so an existing file is never overwritten
    // here.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return SaveStatus::failure("cannot create " + path + ": " + reason(errno));
    size_t done = 0;
    while (done < bytes.size()) {
        // write may accept only part of the data: if 4096 of 10000 bytes go through, the next
        // round offers the remaining 5904.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A return of 0 sets no errno, so EIO stands in to give the message a reason.
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            return SaveStatus::failure("cannot write " + path + ": " + reason(error));
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return SaveStatus::failure("cannot write " + path + " to the disk: " + reason(error));
    }
    if (::close(fd) != 0) return SaveStatus::failure("cannot write " + path + ": " + reason(errno));
    return SaveStatus::success();
}

SaveStatus PosixFileSystem::syncFolder(const std::string& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return SaveStatus::failure("cannot open the folder " + folder + ": " + reason(errno));
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!synced) return SaveStatus::failure("cannot write the folder " + folder + " to the disk: " + reason(error));
    return SaveStatus::success();
}

FolderLockResult PosixFileSystem::lockFolder(const std::string& folder) {
    const std::string path = inFolder(folder, lockFileName);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return {nullptr, "cannot open " + path + ": " + reason(errno)};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        // With LOCK_NB this error means that someone else holds the lock, which is reported apart
        // from real failures.
        if (error == EWOULDBLOCK) return {nullptr, "another program (a second game?) uses the save folder " + folder};
        return {nullptr, "cannot lock " + path + ": " + reason(error)};
    }
    return {std::make_unique<FlockLock>(fd), {}};
}

}  // namespace bl
