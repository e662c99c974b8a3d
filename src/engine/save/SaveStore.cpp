#include "engine/save/SaveStore.h"

#include <cstdio>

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

SaveStore::SaveStore(std::string folder, SaveFileSystem* files)
    : folder_(std::move(folder)), files_(files ? files : &DiskFileSystem::instance()), stamp_(deviceTimeStamp) {}

bool SaveStore::isValidKey(std::string_view key) {
    if (key.empty() || key.size() > 64) return false;
    for (char c : key) {
        const bool allowed =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!allowed) return false;
    }
    return true;
}

std::string SaveStore::pathOf(std::string_view key) const {
    std::string path = folder_;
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

bool SaveStore::hasKey(std::string_view key) const { return isValidKey(key) && files_->exists(pathOf(key)); }

SaveStatus SaveStore::save(std::string_view keyView, std::string_view record) {
    if (auto bad = checkKey(keyView); !bad) return bad;
    const std::string key(keyView);
    if (auto invalid = SaveRecordReader::read(record); !invalid)
        return SaveStatus::failure("not saving " + key + ": the record is not valid: " + invalid.error);
    if (auto noFolder = files_->makeFolder(folder_); !noFolder) return noFolder;
    if (auto notKept = keepUnusable(key); !notKept) return notKept;

    const std::string path = pathOf(key);
    const std::string temporary = path + ".tmp";
    if (auto failed = files_->write(temporary, record); !failed) {
        files_->remove(temporary);
        return failed;
    }
    if (auto failed = files_->rename(temporary, path); !failed) {
        files_->remove(temporary);
        return failed;
    }
    trusted_.insert(key);
    return SaveStatus::success();
}

LoadResult SaveStore::load(std::string_view keyView) {
    if (auto bad = checkKey(keyView); !bad) return LoadResult::failure(bad.error);
    const std::string key(keyView);
    const std::string path = pathOf(key);
    if (!files_->exists(path)) return LoadResult::failure("no saved record for " + key + " in " + folder_);

    FileRead file = files_->read(path, maxRecordBytes);
    if (!file.ok()) {
        suspect_.insert(key);
        return LoadResult::failure(file.error);
    }
    LoadResult result = SaveRecordReader::read(file.bytes);
    if (!result) {
        suspect_.insert(key);
        return LoadResult::failure(path + " is not a valid save record: " + result.error);
    }
    trusted_.insert(key);
    suspect_.erase(key);
    return result;
}

void SaveStore::keepAside(std::string_view key) { rejected_.insert(std::string(key)); }

SaveStatus SaveStore::keepUnusable(const std::string& key) {
    const std::string path = pathOf(key);
    if (!files_->exists(path)) {
        rejected_.erase(key);
        return SaveStatus::success();
    }
    if (rejected_.count(key)) return moveAside(key, "invalid", "invalid");
    if (trusted_.count(key)) return SaveStatus::success();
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
    for (int n = 2; files_->exists(aside); ++n) aside = base + "-" + std::to_string(n);
    if (auto failed = files_->rename(path, aside); !failed)
        return SaveStatus::failure("not saving " + key + ": the " + std::string(what) +
                                   " record could not be kept aside: " + failed.error);
    suspect_.erase(key);
    rejected_.erase(key);
    return SaveStatus::success();
}

}  // namespace bl
