#include "app/SaveFolder.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/save/SaveFileSystem.h"
#include "game/core/GameModel.h"
#include "game/services/HouseConsent.h"
#include "game/services/LocalGameService.h"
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

// The game's own files in a save folder: the records of its keys, their backups, the copies kept aside,
// temporary files of an interrupted save, and the folder lock.
bool SaveFolder::isGameFile(const std::string& name) {
    if (name == SaveFileSystem::lockFileName) return true;
    for (const char* key : {GameModel::SAVE_KEY, LocalGameService::RECORD_KEY, HouseConsent::RECORD_KEY}) {
        const std::string record = std::string(key) + ".json";
        if (name.rfind(record, 0) != 0) continue;
        const std::string rest = name.substr(record.size());
        for (const char* sibling : {".corrupt-", ".invalid-", ".tmp"})
            if (rest.rfind(sibling, 0) == 0) return true;
        if (rest.empty() || rest == ".bak") return true;
    }
    return false;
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
    // Only the game's own files go: a folder holding anything else is not a save folder, and is left whole.
    std::vector<fs::path> records;
    for (fs::directory_iterator it(path_, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        const bool plain = it->symlink_status(typeError).type() != fs::file_type::directory;
        if (!plain || !isGameFile(name)) {
            problem_ = "--fresh-save will not empty " + path_ + ": it holds " + name +
                       ", which is not a saved game (give an empty folder or one of the game's own)";
            return;
        }
        records.push_back(it->path());
    }
    if (error) {
        problem_ = "cannot use the save folder " + path_ + ": " + error.message();
        return;
    }
    for (const fs::path& record : records) {
        std::error_code removeError;
        fs::remove(record, removeError);  // a link goes, never what it points to
        if (removeError) {
            problem_ = "cannot empty " + path_ + ": " + removeError.message();
            return;
        }
    }
}

SaveFolder::~SaveFolder() = default;

}  // namespace bl
