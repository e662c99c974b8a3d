// The key-value save store: one JSON record per key, kept as KEY.json in one folder.
//
// Writes are atomic in the standard form: the record goes to KEY.json.tmp, which is flushed and closed
// and then renamed over KEY.json, so a failed or interrupted save leaves the previous record whole.
// A file that cannot be read or is not a valid record is reported, never half-read; before the next
// save of that key it is moved aside to KEY.json.corrupt-<timestamp>, so nothing is ever silently lost.
// A record that reads whole but that its owner cannot use is handed back with keepAside() and moved to
// KEY.json.invalid-<timestamp> the same way.
// Every failure is returned to the caller with a message; nothing throws.
#pragma once

#include <cstddef>
#include <functional>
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

    // A file exists for the key (it may still fail to load).
    bool hasKey(std::string_view key) const;
    // record: the JSON text of one object, e.g. ordered_json::dump(); it is checked before it is written.
    SaveStatus save(std::string_view key, std::string_view record);
    // The record's JSON text as it was saved.
    LoadResult load(std::string_view key);
    // The caller found the record of key no valid record of its own: before the next save of key the file
    // is moved aside instead of being overwritten (that save fails, keeping the file, when it cannot be).
    void keepAside(std::string_view key);

    const std::string& folder() const { return folder_; }
    std::string pathOf(std::string_view key) const;
    void setStamp(Stamp stamp) { stamp_ = std::move(stamp); }

private:
    SaveStatus checkKey(std::string_view key) const;
    // Moves an existing file aside when it was handed back with keepAside() or is not known (or now
    // found) to be a valid record.
    SaveStatus keepUnusable(const std::string& key);
    // The file of key becomes KEY.json.<kind>-<stamp>, numbered when that name is taken.
    SaveStatus moveAside(const std::string& key, std::string_view kind, std::string_view what);

    std::string folder_;
    SaveFileSystem* files_;
    Stamp stamp_;
    std::set<std::string, std::less<>> trusted_;   // keys whose file we read whole or wrote ourselves
    std::set<std::string, std::less<>> suspect_;   // keys whose file failed to load
    std::set<std::string, std::less<>> rejected_;  // keys whose file the caller could not use
};

}  // namespace bl
