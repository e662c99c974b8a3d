// A JSON asset that is not an object tree (sound recipes, tables…): parsed once, cached and shared.
// This header only forward-declares nlohmann; include <nlohmann/json.hpp> where json() is read.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace bl {

class JsonAsset {
public:
    JsonAsset(std::string path, std::string text, nlohmann::ordered_json value);
    ~JsonAsset();
    JsonAsset(const JsonAsset&) = delete;
    JsonAsset& operator=(const JsonAsset&) = delete;

    const std::string& path() const { return path_; }
    // The file as written.
    const std::string& text() const { return text_; }
    // The parsed document (keys in written order).
    const nlohmann::ordered_json& json() const { return *value_; }

private:
    std::string path_;
    std::string text_;
    std::unique_ptr<const nlohmann::ordered_json> value_;
};

}  // namespace bl
