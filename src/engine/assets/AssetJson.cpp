/*
 * Turns asset text into a JSON value or a one-line problem, with helpers that read numbers and
 * name kinds. Errors in the text come back in the result and not as exceptions: parseAssetJson
 * catches both the library's errors and the one its own depth check throws.
 */
#include "engine/assets/AssetJson.h"

#include <cmath>
#include <exception>
#include <limits>

namespace bl {

namespace {
// Thrown by the parser callback to abandon the parse at once; returning false there would only
// discard the value and read on.
struct TooDeep {};

// nlohmann's texts start "[json.exception.parse_error.101] parse error at line 3, column 14: …".
std::string syntaxProblem(const std::string& what) {
    const size_t at = what.find(" at line ");
    if (at != std::string::npos) return what.substr(at + 4);
    const size_t bracket = what.find("] ");
    return "syntax error: " + (bracket == std::string::npos ? what : what.substr(bracket + 2));
}
}  // namespace

AssetJsonParse parseAssetJson(std::string_view text) {
    AssetJsonParse result;
    const AssetJson::parser_callback_t limitDepth = [](int depth, AssetJson::parse_event_t event, AssetJson&) {
        // The outermost container starts at depth 0, so 128 nested levels pass and the 129th
        // throws.
        if ((event == AssetJson::parse_event_t::object_start || event == AssetJson::parse_event_t::array_start) &&
            depth >= kMaxAssetJsonDepth)
            throw TooDeep{};
        return true;
    };
    try {
        // The two flags let the parser throw on errors and make it skip comments.
        result.value = AssetJson::parse(text.begin(), text.end(), limitDepth, true, true);
    } catch (const TooDeep&) {
        result.problem = "nesting deeper than " + std::to_string(kMaxAssetJsonDepth) + " levels";
    } catch (const std::exception& e) {
        result.problem = syntaxProblem(e.what());
    }
    return result;
}

bool assetJsonToFloat(const AssetJson& value, float& out) {
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    // Written as a negated comparison so that NaN fails as well. A number such as 1e39 is refused
    // here because casting it to float would be undefined.
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(number);
    return true;
}

std::string describeJsonKind(const AssetJson& value) {
    switch (value.type()) {
        case AssetJson::value_t::null:
            return "null";
        case AssetJson::value_t::boolean:
            return "a boolean";
        case AssetJson::value_t::number_integer:
        case AssetJson::value_t::number_unsigned:
        case AssetJson::value_t::number_float:
            return "a number";
        case AssetJson::value_t::string:
            return "a string";
        case AssetJson::value_t::array:
            return "an array";
        case AssetJson::value_t::object:
            return "an object";
        default:
            return "something else";
    }
}

}  // namespace bl
