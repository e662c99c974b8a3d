// Parsing of asset JSON for the loader's own .cpp files (includes nlohmann; keep it out of headers
// that others include). Comments are allowed, nesting is limited, keys keep their written order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace bl {

using AssetJson = nlohmann::ordered_json;

// Deeper nesting is refused: the loader walks trees recursively.
inline constexpr int kMaxAssetJsonDepth = 128;

struct AssetJsonParse {
    std::optional<AssetJson> value;
    std::string problem;  // "line 3, column 14: syntax error …" when value is empty
};

AssetJsonParse parseAssetJson(std::string_view text);

// A JSON number that fits a float; false for anything else.
bool assetJsonToFloat(const AssetJson& value, float& out);

// The JSON kind as a content writer would say it ("a string", "an array").
std::string describeJsonKind(const AssetJson& value);

}  // namespace bl
