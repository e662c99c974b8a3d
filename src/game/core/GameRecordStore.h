// Where the game model keeps its record: has-key, save and load of one text per key. The game uses the
// engine's save store through SaveStoreRecordStore; tests use an in-memory one.
#pragma once

#include <string>

namespace bl {

class GameRecordStore {
public:
    virtual ~GameRecordStore() = default;
    virtual bool hasKey(const std::string& key) = 0;
    // False (with a reason) when the record could not be written; the previous record stays whole.
    virtual bool save(const std::string& key, const std::string& text, std::string& error) = 0;
    // False (with a reason) when the record could not be read.
    virtual bool load(const std::string& key, std::string& text, std::string& error) = 0;
    // Moves a record that was read but is not a valid record out of the way, kept for the player,
    // so the next save does not destroy it.
    virtual void keepAside(const std::string& key) = 0;
    // The record kept before the last save of key (the store's backup); false when there is none.
    virtual bool loadBackup(const std::string& key, std::string& text, std::string& error) {
        error = "no backup";
        return false;
    }
    // Where the record of key lives, for messages (a path).
    virtual std::string where(const std::string& key) const { return key; }
};

}  // namespace bl
