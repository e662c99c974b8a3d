// Whole files as text, byte for byte, for tests that look at what the game wrote to disk.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace bl {

// "" when the file cannot be read.
inline std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace bl
