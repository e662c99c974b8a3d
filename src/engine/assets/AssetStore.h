// Assets by path ("Rooms/WorkshopRoom") from the assets folder, parsed once and cached.
// (Stub: the asset module fills this in.)
#pragma once

#include <string>

namespace bl {

class AssetStore {
public:
    explicit AssetStore(std::string root) : root_(std::move(root)) {}
    const std::string& root() const { return root_; }

private:
    std::string root_;
};

}  // namespace bl
