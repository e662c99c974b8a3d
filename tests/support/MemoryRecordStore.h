// The game model's record kept in memory, for tests that run the model without a save folder: counts
// its saves, remembers what was handed back as unusable, and fails reads or writes on request.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/GameRecordStore.h"

namespace bl {

class MemoryRecordStore : public GameRecordStore {
public:
    bool hasKey(const std::string& key) override { return records.count(key) > 0; }
    bool save(const std::string& key, const std::string& text, std::string& error) override {
        if (failWrites) return error = "disk full", false;
        ++saves;
        records[key] = text;
        return true;
    }
    bool load(const std::string& key, std::string& text, std::string& error) override {
        if (failReads) return error = "unreadable", false;
        const auto found = records.find(key);
        if (found == records.end()) return error = "no record for " + key, false;
        text = found->second;
        return true;
    }
    void keepAside(const std::string& key) override { keptAside.push_back(key); }

    std::map<std::string, std::string> records;
    int saves = 0;  // successful saves
    bool failWrites = false;
    bool failReads = false;
    std::vector<std::string> keptAside;  // keys in the order they were handed back
};

}  // namespace bl
