// The key-value save store: one JSON record per key, kept as KEY.json in one folder.
//
// Writes are atomic and durable in the standard form: the record goes to a new temporary file of a name
// of its own (KEY.json.tmp-<random>, created exclusively, never through a link), which is written to the
// disk and closed; the previous record becomes the backup KEY.json.bak, the temporary file is renamed over
// KEY.json and the folder is written to the disk. A failed or interrupted save (or a power cut) leaves the
// previous record whole, as KEY.json or as its backup, which load() falls back to through loadBackup().
// A file that cannot be read or is not a valid record is reported, never half-read; before the next
// save of that key it is moved aside to KEY.json.corrupt-<timestamp>, so nothing is ever silently lost.
// A record that reads whole but that its owner cannot use is handed back with keepAside() and moved to
// KEY.json.invalid-<timestamp> the same way.
// Every failure is returned to the caller with a message; nothing throws.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/save/SaveFileSystem.h"
#include "engine/save/SaveStatus.h"

namespace bl {

class SaveStore {
public:
    // Larger files are refused as unreadable (and kept) rather than read into memory.
    static constexpr size_t maxRecordBytes = 16u << 20;

    // Time stamp for the name of a file moved aside: by default the device's local time,
    // "20260115-093005", from the running engine's platform.
    using Stamp = std::function<std::string()>;

    // files: the real disk unless a test or the headless platform passes its own.
    explicit SaveStore(std::string folder, SaveFileSystem* files = nullptr);

    // Keys name files, so only letters, digits, '_' and '-' (1 to 64 of them) are allowed.
    static bool isValidKey(std::string_view key);

    // A file or its backup exists for the key (it may still fail to load).
    bool hasKey(std::string_view key) const;
    // record: the JSON text of one object, e.g. ordered_json::dump(); it is checked before it is written.
    SaveStatus save(std::string_view key, std::string_view record);
    // The record's JSON text as it was saved.
    LoadResult load(std::string_view key);
    // The record before the last save of key (KEY.json.bak), for when KEY.json is missing or unusable.
    LoadResult loadBackup(std::string_view key);
    // Locks the folder for this store's life, so a second program on it cannot interleave its saves,
    // and removes temporary files that an interrupted save left. Until it is called nothing is locked.
    // When another program holds the lock, the store saves nothing and every save says why.
    SaveStatus lockFolder();
    // The caller found the record of key no valid record of its own: before the next save of key the file
    // is moved aside instead of being overwritten (that save fails, keeping the file, when it cannot be).
    void keepAside(std::string_view key);

    const std::string& folder() const { return folder_; }
    std::string pathOf(std::string_view key) const;
    std::string backupPathOf(std::string_view key) const { return pathOf(key) + ".bak"; }
    void setStamp(Stamp stamp) { stamp_ = std::move(stamp); }

private:
    SaveStatus checkKey(std::string_view key) const;
    // Moves an existing file aside when it was handed back with keepAside() or is not known (or now
    // found) to be a valid record.
    SaveStatus keepUnusable(const std::string& key);
    // The file of key becomes KEY.json.<kind>-<stamp>, numbered when that name is taken.
    SaveStatus moveAside(const std::string& key, std::string_view kind, std::string_view what);

    // Writes record to a new temporary file beside path that no other save uses (its name in temporary).
    SaveStatus writeTemporary(const std::string& path, std::string_view record, std::string& temporary);
    LoadResult readRecord(const std::string& path);

    std::string folder_;
    SaveFileSystem* files_;
    std::unique_ptr<FolderLock> lock_;
    std::string lockedOut_;  // why saving is refused: another program holds the folder
    Stamp stamp_;
    std::set<std::string, std::less<>> trusted_;   // keys whose file we read whole or wrote ourselves
    std::set<std::string, std::less<>> suspect_;   // keys whose file failed to load
    std::set<std::string, std::less<>> rejected_;  // keys whose file the caller could not use
};

}  // namespace bl
