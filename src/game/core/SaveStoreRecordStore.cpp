#include "game/core/SaveStoreRecordStore.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/save/DiskFileSystem.h"

namespace bl {
namespace {

std::string timeStamp() {
    DeviceTime t;
    if (Engine* engine = Engine::currentOrNull()) t = engine->platform().localTime();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return text;
}

}  // namespace

SaveStoreRecordStore::SaveStoreRecordStore(std::string folder, SaveFileSystem* files)
    : files_(files ? *files : DiskFileSystem::instance()), store_(std::move(folder), &files_) {}

bool SaveStoreRecordStore::hasKey(const std::string& key) { return store_.hasKey(key); }

bool SaveStoreRecordStore::save(const std::string& key, const std::string& text, std::string& error) {
    if (invalid_.count(key) && !moveAside(key, error)) return false;
    const SaveStatus status = store_.save(key, text);
    error = status.error;
    return status.ok();
}

bool SaveStoreRecordStore::load(const std::string& key, std::string& text, std::string& error) {
    LoadResult result = store_.load(key);
    text = std::move(result.record);
    error = std::move(result.error);
    return error.empty();
}

void SaveStoreRecordStore::keepAside(const std::string& key) { invalid_.insert(key); }

bool SaveStoreRecordStore::moveAside(const std::string& key, std::string& error) {
    const std::string path = store_.pathOf(key);
    if (!files_.exists(path)) {
        invalid_.erase(key);
        return true;
    }
    const std::string base = path + ".invalid-" + timeStamp();
    std::string aside = base;
    for (int n = 2; files_.exists(aside); ++n) aside = base + "-" + std::to_string(n);
    if (const SaveStatus moved = files_.rename(path, aside); !moved) {
        error = "not saving " + key + ": the invalid record could not be kept aside: " + moved.error;
        return false;
    }
    invalid_.erase(key);
    return true;
}

}  // namespace bl
