/*
 * Judges a path by its text alone, without touching the disk: rules for the whole path come first,
 * then those for each segment between slashes, and the first one broken gives the message.
 */
#include "engine/assets/AssetPath.h"

namespace bl {

std::optional<std::string> assetPathProblem(std::string_view path) {
    if (path.empty()) return "the path is empty";
    if (path.front() == '/') return "absolute paths are not allowed";
    if (path.find('\\') != std::string_view::npos) return "backslashes are not allowed (use '/')";
    if (path.find(':') != std::string_view::npos) return "':' is not allowed";
    if (path.find('\0') != std::string_view::npos) return "NUL characters are not allowed";
    if (path.ends_with(".json")) return "asset paths have no extension";
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        const std::string_view segment =
            path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        // Catches "a//b" as well as "a/", whose last segment is empty.
        if (segment.empty()) return "empty path segments are not allowed";
        if (segment == "..") return "\"..\" is not allowed";
        if (segment == ".") return "\".\" segments are not allowed";
        if (slash == std::string_view::npos) return std::nullopt;
        start = slash + 1;
    }
}

std::string_view assetName(std::string_view path) {
    const size_t slash = path.rfind('/');
    // The result is a view into path and lives only as long as path's characters do.
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace bl
