/*
 * Carries out the save store's file operations with the C and C++ standard libraries. Filesystem
 * calls use their error_code forms, so disk errors come back as values instead of exceptions:
 * read() returns bytes with an error text that is empty on success, and write(), rename() and
 * makeFolder() return a SaveStatus. The stream calls report through errno instead, which is why
 * read() and write() clear it first.
 */
#include "engine/save/DiskFileSystem.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace bl {
namespace {
namespace fs = std::filesystem;

// The reason the last stream operation failed, as far as the C library knows it.
std::string lastSystemError() { return errno != 0 ? std::strerror(errno) : "unknown error"; }
}  // namespace

DiskFileSystem& DiskFileSystem::instance() {
    static DiskFileSystem disk;
    return disk;
}

bool DiskFileSystem::exists(const std::string& path) const {
    std::error_code error;
    // A path that cannot be examined counts as absent, since the error is dropped.
    return fs::exists(path, error);
}

FileRead DiskFileSystem::read(const std::string& path, size_t maxBytes) const {
    std::error_code error;
    // Checked first because asking for the size of a folder has no portable result.
    if (fs::is_directory(path, error)) return {{}, "cannot read " + path + ": it is a folder"};
    const auto size = fs::file_size(path, error);
    if (error) return {{}, "cannot read " + path + ": " + error.message()};
    // The limit is checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > maxBytes) return {{}, "cannot read " + path + ": " + std::to_string(size) + " bytes is too large"};

    // Library calls don't reset errno on success, so an old value could otherwise show up as the
    // reason for this failure.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return {{}, "cannot open " + path + ": " + lastSystemError()};
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A short count means the file shrank after its size was taken, or the read failed.
    if (in.gcount() != static_cast<std::streamsize>(bytes.size()) || in.bad())
        return {{}, "cannot read " + path + ": " + lastSystemError()};
    // A file that grew while we read it is read again next time rather than returned cut short.
    if (in.peek() != std::ifstream::traits_type::eof()) return {{}, "cannot read " + path + ": it changed while read"};
    return {std::move(bytes), {}};
}

SaveStatus DiskFileSystem::write(const std::string& path, std::string_view bytes) {
    errno = 0;
    // The "x" makes fopen fail if the path already exists, so an existing file is never
    // overwritten.
    std::FILE* out = std::fopen(path.c_str(), "wbx");
    if (!out) return SaveStatus::failure("cannot create " + path + ": " + lastSystemError());
    // The three steps run in turn whatever the earlier ones returned, so the file is closed even
    // after a failed write. Output is buffered, so a full disk may only show up at the flush or
    // close.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    const bool flushed = std::fflush(out) == 0;
    const bool closed = std::fclose(out) == 0;
    if (!written || !flushed || !closed) return SaveStatus::failure("cannot write " + path + ": " + lastSystemError());
    return SaveStatus::success();
}

SaveStatus DiskFileSystem::rename(const std::string& from, const std::string& to) {
    std::error_code error;
    // An existing file at the target is replaced, as with POSIX rename.
    fs::rename(from, to, error);
    if (error) return SaveStatus::failure("cannot rename " + from + " to " + to + ": " + error.message());
    return SaveStatus::success();
}

void DiskFileSystem::remove(const std::string& path) {
    std::error_code error;
    // The result is ignored: a missing file is no error, and a failed removal goes unreported.
    fs::remove(path, error);
}

SaveStatus DiskFileSystem::makeFolder(const std::string& path) {
    std::error_code error;
    if (fs::is_directory(path, error)) return SaveStatus::success();
    // Creates missing parent folders too.
    fs::create_directories(path, error);
    if (error) return SaveStatus::failure("cannot create the folder " + path + ": " + error.message());
    return SaveStatus::success();
}

std::vector<std::string> DiskFileSystem::list(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code error;
    // increment(error) is used because ++ would throw. A folder that cannot be opened gives an
    // empty list, and an error midway ends the walk with the names found so far. Subfolders are
    // listed too, and the order is unspecified.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    return names;
}

}  // namespace bl
