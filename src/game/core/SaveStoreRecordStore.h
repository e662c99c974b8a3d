// The game model's record kept in the engine's save store (one JSON file per key in the data folder).
// A record that loads as JSON but is no valid game record is moved aside, like an unreadable file, before
// the next save of its key, so a player's progress is never overwritten unseen.
#pragma once

#include <string>

#include "engine/save/SaveStore.h"
#include "game/core/GameRecordStore.h"

namespace bl {

class SaveFileSystem;

class SaveStoreRecordStore : public GameRecordStore {
public:
    // files: the real disk when none is given (the platform's saveFiles()).
    explicit SaveStoreRecordStore(std::string folder, SaveFileSystem* files = nullptr);

    bool hasKey(const std::string& key) override;
    bool save(const std::string& key, const std::string& text, std::string& error) override;
    bool load(const std::string& key, std::string& text, std::string& error) override;
    void keepAside(const std::string& key) override;
    bool loadBackup(const std::string& key, std::string& text, std::string& error) override;
    std::string where(const std::string& key) const override { return store_.pathOf(key); }

    SaveStore& store() { return store_; }

private:
    SaveStore store_;
};

}  // namespace bl
