/*
 * Makes a randomly named folder and deletes it with its contents on destruction.
 */
#include "platform/headless/TemporaryFolder.h"

#include <filesystem>
#include <random>
#include <system_error>

namespace bl {
namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder(const std::string& label) {
    std::random_device entropy;
    std::error_code error;
    const fs::path base = fs::temp_directory_path(error);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = base / ("brasslock-" + label + "-" + std::to_string(entropy()));
        // False for a name already taken, so the loop draws another number; after 100 failures
        // path_ stays empty and the destructor removes nothing.
        if (fs::create_directory(candidate, error)) {
            path_ = candidate.string();
            return;
        }
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    if (!path_.empty()) fs::remove_all(path_, error);
}

}  // namespace bl
