/*
 * Turns an asset's relative file name into a path under root_ and reads the whole file, giving
 * nullopt for whatever cannot be read.
 */
#include "engine/assets/FolderAssetSource.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace bl {

std::optional<std::string> FolderAssetSource::read(const std::string& file) const {
    if (!exists(file)) return std::nullopt;
    std::ifstream in(locate(file), std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

bool FolderAssetSource::exists(const std::string& file) const {
    // With an error_code, a failed lookup gives false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(locate(file), error);
}

std::string FolderAssetSource::locate(const std::string& file) const {
    if (root_.empty()) return file;
    // Roots "assets" and "assets/" both give "assets/a.json".
    return root_.back() == '/' ? root_ + file : root_ + "/" + file;
}

}  // namespace bl
