/*
 * Holds a parsed JSON document with its path and text.
 */
#include "engine/assets/JsonAsset.h"

#include <nlohmann/json.hpp>

namespace bl {

JsonAsset::JsonAsset(std::string path, std::string text, nlohmann::ordered_json value)
    : path_(std::move(path)),
      text_(std::move(text)),
      value_(std::make_unique<const nlohmann::ordered_json>(std::move(value))) {}

// Here the JSON type is complete, which deleting value_ needs.
JsonAsset::~JsonAsset() = default;

}  // namespace bl
