// Asset files held as texts in memory: tests and the fuzz target build their asset folders this way.
#pragma once

#include <map>
#include <string>

#include "engine/assets/AssetSource.h"

namespace bl {

class MemoryAssetSource final : public AssetSource {
public:
    // file: relative name with extension ("Props/Chair.json").
    void add(std::string file, std::string text) { files_[std::move(file)] = std::move(text); }
    void remove(const std::string& file) { files_.erase(file); }

    std::optional<std::string> read(const std::string& file) const override {
        auto it = files_.find(file);
        if (it == files_.end()) return std::nullopt;
        return it->second;
    }
    bool exists(const std::string& file) const override { return files_.count(file) > 0; }
    std::string locate(const std::string& file) const override { return "memory:" + file; }

private:
    std::map<std::string, std::string> files_;
};

}  // namespace bl
