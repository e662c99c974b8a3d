#include "app/SaveFolder.h"

#include <filesystem>
#include <system_error>

#include "platform/headless/TemporaryFolder.h"

namespace bl {
namespace fs = std::filesystem;

SaveFolder::SaveFolder(const std::optional<std::string>& given, bool fresh,
                       const std::optional<std::string>& copyFrom) {
    prepare(given, fresh);
    if (problem_.empty() && copyFrom) copyIn(*copyFrom);
}

void SaveFolder::copyIn(const std::string& from) {
    std::error_code error;
    if (!fs::is_directory(from, error)) {
        problem_ = "--save-from: " + from + " is not a folder";
        return;
    }
    for (const auto& entry : fs::directory_iterator(from, error)) {
        if (!entry.is_regular_file()) continue;
        std::error_code copyError;
        fs::copy_file(entry.path(), fs::path(path_) / entry.path().filename(), fs::copy_options::overwrite_existing,
                      copyError);
        if (copyError) {
            problem_ = "--save-from: cannot copy " + entry.path().string() + ": " + copyError.message();
            return;
        }
    }
    if (error) problem_ = "--save-from: cannot read " + from + ": " + error.message();
}

void SaveFolder::prepare(const std::optional<std::string>& given, bool fresh) {
    if (!given) {
        temporary_ = std::make_unique<TemporaryFolder>("saves");
        path_ = temporary_->path();
        if (path_.empty()) problem_ = "cannot create a temporary save folder";
        return;
    }
    path_ = *given;
    std::error_code error;
    fs::create_directories(path_, error);  // a prepared save may be copied into a folder not made yet
    if (!fresh) return;
    if (fs::equivalent(path_, fs::path(path_).root_path(), error)) {
        problem_ = "--fresh-save will not empty " + path_;
        return;
    }
    fs::create_directories(path_, error);
    for (const auto& entry : fs::directory_iterator(path_, error)) {
        std::error_code removeError;
        fs::remove_all(entry.path(), removeError);
        if (removeError) {
            problem_ = "cannot empty " + path_ + ": " + removeError.message();
            return;
        }
    }
    if (error) problem_ = "cannot use the save folder " + path_ + ": " + error.message();
}

SaveFolder::~SaveFolder() = default;

}  // namespace bl
