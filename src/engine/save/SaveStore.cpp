/*
 * Keeps one checked JSON record per key in a folder and replaces it by renames, so that a save
 * never writes over the previous file in place. save() checks the key, the lock state and the
 * record, lets keepUnusable() deal with a file it finds unfit, writes a temporary file, turns the
 * current file into the backup and renames the new one into place. load() and keepAside() leave
 * marks per key in sets, which a later save() consults to decide what to do with the file it
 * finds. Disk access goes through files_.
 */
#include "engine/save/SaveStore.h"

#include <cstdio>
#include <random>

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/save/DiskFileSystem.h"
#include "engine/save/SaveRecordReader.h"

namespace bl {
namespace {
// The device's local time through the running engine's platform; a fixed stamp without one (names stay
// unique either way, see moveAside).
std::string deviceTimeStamp() {
    DeviceTime t;
    if (Engine* engine = Engine::currentOrNull()) t = engine->platform().localTime();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return text;
}
}  // namespace

// The store does not own files, which must outlive it; null selects the shared disk instance.
SaveStore::SaveStore(std::string folder, SaveFileSystem* files)
    : folder_(std::move(folder)), files_(files ? files : &DiskFileSystem::instance()), stamp_(deviceTimeStamp) {}

bool SaveStore::isValidKey(std::string_view key) {
    if (key.empty() || key.size() > 64) return false;
    for (char c : key) {
        // With '/' and '.' shut out, a key can neither reach another folder nor blur where it ends
        // and .json begins, which lockFolder() relies on.
        const bool allowed =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!allowed) return false;
    }
    return true;
}

std::string SaveStore::pathOf(std::string_view key) const {
    std::string path = folder_;
    // Both saves and saves/ give saves/slot1.json for the key slot1; an empty folder gives the
    // bare file name.
    if (!path.empty() && path.back() != '/') path += '/';
    path.append(key);
    path += ".json";
    return path;
}

SaveStatus SaveStore::checkKey(std::string_view key) const {
    if (isValidKey(key)) return SaveStatus::success();
    return SaveStatus::failure("invalid save key \"" + std::string(key) +
                               "\": use 1 to 64 letters, digits, '_' or '-'");
}

bool SaveStore::hasKey(std::string_view key) const {
    return isValidKey(key) && (files_->exists(pathOf(key)) || files_->exists(backupPathOf(key)));
}

SaveStatus SaveStore::save(std::string_view keyView, std::string_view record) {
    if (auto bad = checkKey(keyView); !bad) return bad;
    const std::string key(keyView);
    if (!lockedOut_.empty()) return SaveStatus::failure("not saving " + key + ": " + lockedOut_);
    // Checked before anything on disk changes, so a bad record leaves the folder and its files as
    // they were.
    if (auto invalid = SaveRecordReader::read(record); !invalid)
        return SaveStatus::failure("not saving " + key + ": the record is not valid: " + invalid.error);
    if (auto noFolder = files_->makeFolder(folder_); !noFolder) return noFolder;
    // Must come before the renames, or an unfit file would become the backup and push out a good
    // one.
    if (auto notKept = keepUnusable(key); !notKept) return notKept;

    const std::string path = pathOf(key);
    std::string temporary;
    if (auto failed = writeTemporary(path, record, temporary); !failed) return failed;
    // What is left at KEY.json now is a record we read whole or wrote ourselves: it becomes the backup.
    const bool backedUp = files_->exists(path);
    // After a move aside nothing is left at path, so this step is skipped and the older
    // KEY.json.bak stays.
    if (backedUp) {
        if (auto failed = files_->rename(path, backupPathOf(key)); !failed) {
            files_->remove(temporary);
            return failed;
        }
    }
    if (auto failed = files_->rename(temporary, path); !failed) {
        files_->remove(temporary);
        // Puts the previous record back under its own name. The caller gets the error of the
        // rename that failed first, not the outcome of this one.
        if (backedUp) files_->rename(backupPathOf(key), path);
        return failed;
    }
    // The file now holds the bytes checked above, so the next save need not read it again.
    trusted_.insert(key);
    // An error from here reaches the caller although the new record already stands at KEY.json.
    return files_->syncFolder(folder_);
}

SaveStatus SaveStore::writeTemporary(const std::string& path, std::string_view record, std::string& temporary) {
    // 64 random bits: two programs (or a planted file) never meet on one name by chance.
    static std::mt19937_64 names{std::random_device{}()};
    // ".tmp-" and 16 hex digits take 21 characters plus the terminator, within the 24.
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".tmp-%016llx", static_cast<unsigned long long>(names()));
    temporary = path + suffix;
    SaveStatus status = files_->write(temporary, record);
    if (!status) files_->remove(temporary);
    return status;
}

LoadResult SaveStore::readRecord(const std::string& path) {
    FileRead file = files_->read(path, maxRecordBytes);
    if (!file.ok()) return LoadResult::failure(file.error);
    LoadResult result = SaveRecordReader::read(file.bytes);
    // The checker's message knows only the byte offset, so the path is added here.
    if (!result) return LoadResult::failure(path + " is not a valid save record: " + result.error);
    return result;
}

LoadResult SaveStore::load(std::string_view keyView) {
    if (auto bad = checkKey(keyView); !bad) return LoadResult::failure(bad.error);
    const std::string key(keyView);
    const std::string path = pathOf(key);
    if (!files_->exists(path)) return LoadResult::failure("no saved record for " + key + " in " + folder_);

    LoadResult result = readRecord(path);
    if (!result) {
        suspect_.insert(key);
        return result;
    }
    trusted_.insert(key);
    suspect_.erase(key);
    return result;
}

LoadResult SaveStore::loadBackup(std::string_view keyView) {
    if (auto bad = checkKey(keyView); !bad) return LoadResult::failure(bad.error);
    const std::string path = backupPathOf(keyView);
    if (!files_->exists(path)) return LoadResult::failure("no backup of " + std::string(keyView) + " in " + folder_);
    // The sets describe KEY.json, so reading the backup marks nothing.
    return readRecord(path);
}

SaveStatus SaveStore::lockFolder() {
    // A second call on a store that holds the lock does nothing, not even the clean-up.
    if (lock_) return SaveStatus::success();
    if (auto noFolder = files_->makeFolder(folder_); !noFolder) return noFolder;
    FolderLockResult locked = files_->lockFolder(folder_);
    if (!locked.lock) {
        // save() refuses with this text until a later call gets the lock.
        lockedOut_ = locked.error;
        return SaveStatus::failure(locked.error);
    }
    lock_ = std::move(locked.lock);
    lockedOut_.clear();
    // Nobody else saves here now: a temporary file left in the folder is from a save that never ended.
    for (const std::string& name : files_->list(folder_)) {
        const size_t at = name.find(".json.tmp");
        // slot1.json.tmp-0123456789abcdef is removed, as the part before .json.tmp is a valid key;
        // a name without a key in front stays.
        if (at != std::string::npos && at > 0 && isValidKey(name.substr(0, at))) {
            std::string path = folder_;
            if (!path.empty() && path.back() != '/') path += '/';
            files_->remove(path + name);
        }
    }
    return SaveStatus::success();
}

void SaveStore::keepAside(std::string_view key) { rejected_.insert(std::string(key)); }

SaveStatus SaveStore::keepUnusable(const std::string& key) {
    const std::string path = pathOf(key);
    if (!files_->exists(path)) {
        // With the file gone the mark has nothing to refer to, and it must not hit a record saved
        // later.
        rejected_.erase(key);
        return SaveStatus::success();
    }
    // Comes before the trusted_ test, because a record that loaded whole and was then handed back
    // is in both sets.
    if (rejected_.count(key)) return moveAside(key, "invalid", "invalid");
    if (trusted_.count(key)) return SaveStatus::success();
    // With no mark to go by, the file is read now, and it is moved aside too if it cannot be read
    // or is no valid record.
    if (!suspect_.count(key)) {
        const FileRead file = files_->read(path, maxRecordBytes);
        if (file.ok() && SaveRecordReader::read(file.bytes)) return SaveStatus::success();
    }
    return moveAside(key, "corrupt", "unreadable");
}

SaveStatus SaveStore::moveAside(const std::string& key, std::string_view kind, std::string_view what) {
    const std::string path = pathOf(key);
    const std::string base = path + "." + std::string(kind) + "-" + stamp_();
    std::string aside = base;
    // Names already taken are counted past: first the bare stamp, then the stamp with -2, then -3.
    // Without this the rename could replace a file kept earlier.
    for (int n = 2; files_->exists(aside); ++n) aside = base + "-" + std::to_string(n);
    if (auto failed = files_->rename(path, aside); !failed)
        return SaveStatus::failure("not saving " + key + ": the " + std::string(what) +
                                   " record could not be kept aside: " + failed.error);
    // Cleared only once the move has worked, so that a failed one is tried again at the next save.
    suspect_.erase(key);
    rejected_.erase(key);
    return SaveStatus::success();
}

}  // namespace bl
