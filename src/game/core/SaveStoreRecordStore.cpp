/*
 * Fits the engine's save store to the game's record interface by passing each call on to store_
 * and splitting its result into a success flag, a text and an error message.
 */
#include "game/core/SaveStoreRecordStore.h"

namespace bl {

SaveStoreRecordStore::SaveStoreRecordStore(std::string folder, SaveFileSystem* files)
    : store_(std::move(folder), files) {}

bool SaveStoreRecordStore::hasKey(const std::string& key) { return store_.hasKey(key); }

bool SaveStoreRecordStore::save(const std::string& key, const std::string& text, std::string& error) {
    const SaveStatus status = store_.save(key, text);
    // Written on success too, so a message from an earlier call does not linger.
    error = status.error;
    return status.ok();
}

bool SaveStoreRecordStore::load(const std::string& key, std::string& text, std::string& error) {
    LoadResult result = store_.load(key);
    text = std::move(result.record);
    error = std::move(result.error);
    // Only the error text decides: an empty record without an error counts as loaded, and text is
    // replaced even on failure.
    return error.empty();
}

bool SaveStoreRecordStore::loadBackup(const std::string& key, std::string& text, std::string& error) {
    LoadResult result = store_.loadBackup(key);
    text = std::move(result.record);
    error = std::move(result.error);
    return error.empty();
}

void SaveStoreRecordStore::keepAside(const std::string& key) { store_.keepAside(key); }

}  // namespace bl
