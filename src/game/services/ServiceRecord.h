// A service's own small record in the save folder, one key of the engine's save store: read once when
// asked for, written whole after every change. Failures are logged; the service goes on in memory.
#pragma once

#include <memory>
#include <string>

namespace bl {

class SaveStore;

class ServiceRecord {
public:
    // folder: the save folder (the platform's data folder in the game).
    ServiceRecord(std::string folder, std::string key);
    ~ServiceRecord();

    // The record's JSON text, or "" when there is none yet or it could not be read.
    std::string load();
    bool save(const std::string& jsonText);

    const std::string& key() const { return key_; }

private:
    std::unique_ptr<SaveStore> store_;
    std::string key_;
};

}  // namespace bl
