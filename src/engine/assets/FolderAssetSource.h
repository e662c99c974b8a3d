// Asset files read from a folder on disk (the game's assets/ folder, or --assets DIR).
#pragma once

#include <string>

#include "engine/assets/AssetSource.h"

namespace bl {

class FolderAssetSource final : public AssetSource {
public:
    explicit FolderAssetSource(std::string root) : root_(std::move(root)) {}

    std::optional<std::string> read(const std::string& file) const override;
    bool exists(const std::string& file) const override;
    std::string locate(const std::string& file) const override;

private:
    std::string root_;
};

}  // namespace bl
