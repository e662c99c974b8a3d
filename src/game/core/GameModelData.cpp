/*
 * Turns the record into JSON text and rebuilds it from text that may be damaged. Reading goes in
 * stages: SizeCheck counts keys and values as the text streams past, then the text is parsed into
 * a tree and checked for its required fields, and FieldReader copies the fields into a fresh
 * record. The stages before FieldReader can refuse the whole text; after that a bad value costs
 * only itself and leaves a line in the corrections.
 */
#include "game/core/GameModelData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "game/core/GameModel.h"
#include "game/core/RoomLogicKey.h"
#include "game/inventory/ResourcesModel.h"

namespace bl {
namespace {

using ordered_json = nlohmann::ordered_json;

// Counts keys and values before the record is built, so a file of a million keys is refused in one
// linear pass instead of being parsed into maps.
class SizeCheck : public nlohmann::json_sax<ordered_json> {
public:
    std::string error;

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    // An object counts as a value itself and opens a key counter of its own. For {"a":[1,2]} the
    // totals are one key and four values: the object, the array and the two numbers.
    bool start_object(std::size_t) override {
        keys_.push_back(0);
        return value();
    }
    // The last counter belongs to the innermost open object, the one this key is in. A repeated
    // key counts each time it appears. The 1000th key passes; the 1001st stops the parse.
    bool key(string_t&) override {
        if (++keys_.back() <= GameModelData::maxKeysPerMap) return true;
        error = "more than " + std::to_string(GameModelData::maxKeysPerMap) + " keys in one map";
        return false;
    }
    bool end_object() override {
        keys_.pop_back();
        return true;
    }
    // Keys are reported only inside objects, so an array's counter stays at zero. Popping it in
    // end_array makes the enclosing container's counter the last one again.
    bool start_array(std::size_t) override {
        keys_.push_back(0);
        return value();
    }
    bool end_array() override {
        keys_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        error = "not valid JSON";
        return false;
    }

private:
    // Returning false from a callback makes sax_parse stop at once and return false, so the rest
    // of the text is not read. The reason stays in error for fromJson.
    bool value() {
        if (++values_ <= GameModelData::maxValues) return true;
        error = "more than " + std::to_string(GameModelData::maxValues) + " values";
        return false;
    }
    std::vector<size_t> keys_;
    size_t values_ = 0;
};

// The record's fields read one by one; anything out of place is noted and replaced by its default.
class FieldReader {
public:
    // Both arguments are kept as references, so the parsed tree and the corrections list must
    // outlive the reader.
    FieldReader(const ordered_json& record, std::vector<std::string>& corrections)
        : record_(record), corrections_(corrections) {}

    void readBool(const char* key, bool& out, bool fallback) {
        // The const at() throws when the key is missing. fromJson has checked requiredFields by
        // then, so a field read through this class must also be listed there.
        const ordered_json& v = record_.at(key);
        if (v.is_boolean())
            out = v.get<bool>();
        else
            correct(key, "is not true or false", out, fallback);
    }

    // A whole number in [low, high]; clamp: outside values take the nearer end instead of the default.
    void readInt(const char* key, int32_t& out, int32_t fallback, int64_t low, int64_t high, bool clamp) {
        const std::optional<int64_t> number = wholeNumber(record_.at(key));
        // A number outside 32 bits counts as no number, even with clamp set: 3000000000 points
        // give the default, while 12 points give 10 and -3 give 0.
        if (!number) return correct(key, "is not a whole 32-bit number", out, fallback);
        if (*number >= low && *number <= high) {
            out = static_cast<int32_t>(*number);
        } else if (clamp) {
            out = static_cast<int32_t>(std::clamp(*number, low, high));
            corrections_.push_back(std::string(key) + " is out of range");
        } else {
            correct(key, "is out of range", out, fallback);
        }
    }

    void readString(const char* key, std::string& out, const std::string& fallback) {
        const ordered_json& v = record_.at(key);
        if (v.is_string())
            out = v.get<std::string>();
        else
            correct(key, "is not text", out, fallback);
    }

    // Known keys only, in the record's order; an entry of the wrong shape takes the key's default.
    template <class V, class Convert>
    void readMap(const char* key, OrderedMap<V>& out, const OrderedMap<V>& defaults,
                 const std::set<std::string_view>& known, Convert convert) {
        const ordered_json& v = record_.at(key);
        // With the wrong type the whole map is taken from the defaults; otherwise the defaults
        // serve only single misshapen entries.
        if (!v.is_object()) return correct(key, "is not a map", out, defaults);
        size_t unknown = 0, misshapen = 0;
        for (const auto& [name, value] : v.items()) {
            if (!known.count(name)) {
                ++unknown;
                continue;
            }
            std::optional<V> converted = convert(value);
            if (!converted) {
                ++misshapen;
                // A known key may be absent from the defaults too; its value is then V{}, which is
                // false or a pair of false.
                const V* fallback = defaults.find(name);
                converted = fallback ? *fallback : V{};
            }
            out.set(name, *converted);
        }
        // Bad keys are counted and reported in one line per kind, so even hundreds of them add at
        // most two lines.
        if (unknown) corrections_.push_back(std::to_string(unknown) + " unknown keys of " + key + " dropped");
        if (misshapen) corrections_.push_back(std::to_string(misshapen) + " entries of " + key + " reset");
    }

    void readInventory(std::vector<std::string>& out) {
        const ordered_json& v = record_.at("inventoryList");
        if (!v.is_array()) return correct("inventoryList", "is not a list", out, {});
        const auto& known = ResourcesModel::ITEM_NAMES;
        size_t dropped = 0;
        for (const ordered_json& item : v) {
            const std::string* name = item.is_string() ? item.get_ptr<const std::string*>() : nullptr;
            // The null test must come first, since the later ones dereference name. The list built
            // so far also serves as the record of what was seen: for a known item listed twice,
            // the first is kept and the second dropped. Once nine are in, the rest are dropped.
            const bool usable = name && std::find(known.begin(), known.end(), *name) != known.end() &&
                                std::find(out.begin(), out.end(), *name) == out.end() &&
                                out.size() < GameModelData::maxInventoryItems;
            if (usable)
                out.push_back(*name);
            else
                ++dropped;
        }
        if (dropped) corrections_.push_back(std::to_string(dropped) + " entries of inventoryList dropped");
    }

private:
    // An integer, or a number with no fractional part, inside 32 bits; none otherwise.
    static std::optional<int64_t> wholeNumber(const ordered_json& v) {
        constexpr int64_t low = std::numeric_limits<int32_t>::min(), high = std::numeric_limits<int32_t>::max();
        // Unsigned must be tested before integer, because is_number_integer is true for unsigned
        // numbers as well. Read as int64_t, 18446744073709551615 would turn into -1 and pass as a
        // small number.
        if (v.is_number_unsigned()) {
            const uint64_t n = v.get<uint64_t>();
            return n <= static_cast<uint64_t>(high) ? std::optional<int64_t>(static_cast<int64_t>(n)) : std::nullopt;
        }
        if (v.is_number_integer()) {
            const int64_t n = v.get<int64_t>();
            return n >= low && n <= high ? std::optional<int64_t>(n) : std::nullopt;
        }
        if (v.is_number_float()) {
            const double d = v.get<double>();
            // The range is tested before the cast, because casting a double that does not fit the
            // integer type is undefined. 7.0 is accepted as 7, 7.5 is not.
            if (!std::isfinite(d) || d != std::trunc(d) || d < static_cast<double>(low) ||
                d > static_cast<double>(high))
                return std::nullopt;
            return static_cast<int64_t>(d);
        }
        return std::nullopt;
    }

    // T is deduced from out alone when the fallback is written as {}, as in readInventory, which
    // then yields an empty list.
    template <class T>
    void correct(const char* key, const char* why, T& out, const T& fallback) {
        out = fallback;
        corrections_.push_back(std::string(key) + " " + why);
    }

    const ordered_json& record_;
    std::vector<std::string>& corrections_;
};

const std::set<std::string_view>& knownTriggers() {
    // Built on the first call and kept. The set holds views and copies no text, so the key strings
    // must live as long as the program.
    static const std::set<std::string_view> keys(RoomLogicKey::All.begin(), RoomLogicKey::All.end());
    return keys;
}

const std::set<std::string_view>& knownHints() {
    // begin and end come from two separate calls, so HintKeys must return a reference to the same
    // vector both times.
    static const std::set<std::string_view> keys(GameModel::HintKeys().begin(), GameModel::HintKeys().end());
    return keys;
}

// A record lacking one of these is refused whole. A name added here must also be written by
// toJson, or the game's own records would no longer load, and records saved before the change are
// refused.
constexpr const char* requiredFields[] = {"soundState",        "musicState",     "graphicsState", "currentLanguage",
                                          "polybiusBestScore", "freeToolPoints", "currentRoom",   "hintBlockList",
                                          "roomTriggers",      "inventoryList"};

}  // namespace

// ordered_json keeps the order of insertion, so fields and map entries are written in the order
// used here. dump throws on strings that are not valid UTF-8.
std::string GameModelData::toJson() const {
    ordered_json j;
    j["soundState"] = soundState;
    j["musicState"] = musicState;
    j["graphicsState"] = graphicsState;
    j["currentLanguage"] = currentLanguage;
    j["polybiusBestScore"] = polybiusBestScore;
    j["freeToolPoints"] = freeToolPoints;
    j["currentRoom"] = currentRoom;
    // Made an object explicitly, so an empty map is written as {}. A default value would be
    // written as null, which readMap answers with the default map.
    ordered_json hints = ordered_json::object();
    for (const auto& [key, flags] : hintBlockList) hints[key] = {flags[0], flags[1]};
    j["hintBlockList"] = std::move(hints);
    ordered_json triggers = ordered_json::object();
    for (const auto& [key, value] : roomTriggers) triggers[key] = value;
    j["roomTriggers"] = std::move(triggers);
    j["inventoryList"] = inventoryList;
    return j.dump(1, '\t');
}

std::optional<GameModelData> GameModelData::fromJson(const std::string& text, const GameModelData& defaults,
                                                     ReadReport* report) {
    ReadReport local;
    // Corrections are appended to the caller's report and an old error is not cleared, so pass a
    // fresh one for each read.
    ReadReport& out = report ? *report : local;
    auto fail = [&out](std::string why) -> std::optional<GameModelData> {
        out.error = std::move(why);
        return std::nullopt;
    };

    SizeCheck size;
    if (!ordered_json::sax_parse(text, &size)) return fail(size.error.empty() ? "not valid JSON" : size.error);
    // With exceptions turned off, a parse failure comes back as a discarded value, tested on the
    // next line.
    const ordered_json j = ordered_json::parse(text, nullptr, false);
    if (j.is_discarded()) return fail("not valid JSON");
    if (!j.is_object()) return fail("the record is not a JSON object");
    for (const char* field : requiredFields)
        if (!j.contains(field)) return fail(std::string("the field ") + field + " is missing");

    // Starts empty because readMap and readInventory only add to what is there.
    GameModelData d;
    FieldReader read(j, out.corrections);
    read.readBool("soundState", d.soundState, defaults.soundState);
    read.readBool("musicState", d.musicState, defaults.musicState);
    read.readBool("graphicsState", d.graphicsState, defaults.graphicsState);
    // Not clamped: a language of 9 becomes the default language, not 6.
    read.readInt("currentLanguage", d.currentLanguage, defaults.currentLanguage, 0, 6, false);
    read.readInt("polybiusBestScore", d.polybiusBestScore, defaults.polybiusBestScore, 0,
                 std::numeric_limits<int32_t>::max(), false);
    read.readInt("freeToolPoints", d.freeToolPoints, defaults.freeToolPoints, 0, maxFreeToolPoints, true);
    read.readString("currentRoom", d.currentRoom, defaults.currentRoom);
    read.readMap("hintBlockList", d.hintBlockList, defaults.hintBlockList, knownHints(),
                 [](const ordered_json& v) -> std::optional<std::array<bool, 2>> {
                     // The size must be tested before the elements, since the const operator[]
                     // does not check its index. [true] is refused here, and the key takes its
                     // default pair.
                     if (!v.is_array() || v.size() != 2 || !v[0].is_boolean() || !v[1].is_boolean())
                         return std::nullopt;
                     return std::array<bool, 2>{v[0].get<bool>(), v[1].get<bool>()};
                 });
    read.readMap("roomTriggers", d.roomTriggers, defaults.roomTriggers, knownTriggers(),
                 [](const ordered_json& v) -> std::optional<bool> {
                     if (!v.is_boolean()) return std::nullopt;
                     return v.get<bool>();
                 });
    read.readInventory(d.inventoryList);
    return d;
}

}  // namespace bl
