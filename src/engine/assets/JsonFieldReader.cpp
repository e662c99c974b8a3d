/*
 * Turns the JSON values of one component record into typed C++ values and defers references to
 * other objects. Each read looks its field up through field(), checks the kind and reports a
 * mismatch to the shared BuildProblem, after which field() yields nothing more. References and
 * binding targets are queued in pending_ and assigned by resolveReferences() once the tree exists.
 * The record, the problem and the variables those assignments write to must live until then.
 * unreadFields() makes sense only after the component has done its reading.
 */
#include "engine/assets/JsonFieldReader.h"

#include <cmath>
#include <limits>

#include "engine/assets/InQuotes.h"
#include "engine/scene/Binding.h"

namespace bl {

namespace {

// Gives 0 to 15 for a hex digit in either case, or -1, on which colourFromHex() rejects the whole
// text.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb" or "#rrggbbaa" → 0..1 channels.
bool colourFromHex(const std::string& text, glm::vec4& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 1, so a six-digit colour is opaque.
    glm::vec4 colour{1.0f};
    // i steps over pairs of digits and i / 2 is the channel: "#ff8000" gives 255/255 = 1, 128/255
    // ≈ 0.502 and 0/255 = 0.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = hexDigit(text[i + 1]);
        const int low = hexDigit(text[i + 2]);
        if (high < 0 || low < 0) return false;
        colour[static_cast<int>(i / 2)] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = colour;
    return true;
}

// "." is handled here so that a reference can name the asset's root itself.
Node* nodeAtPath(Node& root, const std::string& path) { return path == "." ? &root : root.findPath(path); }
}  // namespace

JsonFieldReader::JsonFieldReader(const AssetJson& record, std::string context, BuildProblem& problem)
    : record_(record), context_(std::move(context)), problem_(problem) {}

// Asking counts as reading: a field tested only with has() is not listed by unreadFields(). That
// is why consulted_ is mutable.
bool JsonFieldReader::has(std::string_view name) const {
    consulted_.emplace(name);
    return record_.is_object() && record_.find(name) != record_.end();
}

const AssetJson* JsonFieldReader::field(std::string_view name) {
    // Noted before the checks below, so a name counts as known even when its value is not handed
    // out.
    consulted_.emplace(name);
    // After the first problem a field looks absent, so the component's remaining typed reads leave
    // their variables alone.
    if (problem_.failed() || !record_.is_object()) return nullptr;
    auto it = record_.find(name);
    return it == record_.end() ? nullptr : &*it;
}

void JsonFieldReader::fieldProblem(std::string_view name, const std::string& text) {
    problem_.report(context_ + ", field " + inQuotes(name) + ": " + text);
}

void JsonFieldReader::wrongType(std::string_view name, std::string_view expected, const AssetJson& found) {
    fieldProblem(name, "expected " + std::string(expected) + ", found " + describeJsonKind(found));
}

void JsonFieldReader::fail(std::string_view message) { problem_.report(context_ + ": " + std::string(message)); }

// Accepts a number only if it is whole and fits an int, however it is written: 3 and 3.0 both give
// 3, while 3.5 and 3000000000 are refused. out is written only on success.
bool JsonFieldReader::toInt(const AssetJson& value, int& out) const {
    if (!value.is_number()) return false;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // The range is tested before the cast, because casting a double outside int's range is
        // undefined. Written as a negated test, it refuses NaN too.
        if (!(number >= lowest && number <= highest) || std::floor(number) != number) return false;
        out = static_cast<int>(number);
        return true;
    }
    // Unsigned values are compared as unsigned. Read as int64_t, 18446744073709551615 would become
    // -1 and pass the range test.
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(highest)) return false;
        out = static_cast<int>(number);
        return true;
    }
    const auto number = value.get<int64_t>();
    if (number < static_cast<int64_t>(lowest) || number > static_cast<int64_t>(highest)) return false;
    out = static_cast<int>(number);
    return true;
}

void JsonFieldReader::read(std::string_view name, bool& out) {
    const AssetJson* value = field(name);
    if (!value) return;
    if (!value->is_boolean()) return wrongType(name, "true or false", *value);
    out = value->get<bool>();
}

void JsonFieldReader::read(std::string_view name, int& out) {
    const AssetJson* value = field(name);
    if (!value) return;
    if (!toInt(*value, out)) return wrongType(name, "a whole number", *value);
}

void JsonFieldReader::read(std::string_view name, float& out) {
    const AssetJson* value = field(name);
    if (!value) return;
    if (!assetJsonToFloat(*value, out)) return wrongType(name, "a number", *value);
}

void JsonFieldReader::read(std::string_view name, std::string& out) {
    const AssetJson* value = field(name);
    if (!value) return;
    if (!value->is_string()) return wrongType(name, "a string", *value);
    out = value->get<std::string>();
}

void JsonFieldReader::read(std::string_view name, glm::vec2& out) {
    const AssetJson* value = field(name);
    if (!value) return;
    glm::vec2 v;
    // The size is checked before the items are indexed, and the parts go to a local, so a bad
    // second number leaves out as it was.
    if (!value->is_array() || value->size() != 2 || !assetJsonToFloat((*value)[0], v.x) ||
        !assetJsonToFloat((*value)[1], v.y))
        return wrongType(name, "[x, y]", *value);
    out = v;
}

void JsonFieldReader::read(std::string_view name, glm::vec3& out) {
    const AssetJson* value = field(name);
    if (!value) return;
    glm::vec3 v;
    if (!value->is_array() || value->size() != 3 || !assetJsonToFloat((*value)[0], v.x) ||
        !assetJsonToFloat((*value)[1], v.y) || !assetJsonToFloat((*value)[2], v.z))
        return wrongType(name, "[x, y, z]", *value);
    out = v;
}

void JsonFieldReader::read(std::string_view name, glm::vec4& out) {
    const AssetJson* value = field(name);
    if (!value) return;
    constexpr std::string_view expected = "a colour: [r, g, b], [r, g, b, a] or \"#rrggbb\"/\"#rrggbbaa\"";
    if (value->is_string()) {
        // A string is an allowed kind here, so the message leaves out the kind that was found.
        if (!colourFromHex(value->get<std::string>(), out)) fieldProblem(name, "expected " + std::string(expected));
        return;
    }
    // The fourth channel stays 1 when three numbers are given: [0.2, 0.4, 0.6] becomes (0.2, 0.4,
    // 0.6, 1).
    glm::vec4 v{1.0f};
    bool ok = value->is_array() && (value->size() == 3 || value->size() == 4);
    for (size_t i = 0; ok && i < value->size(); ++i) ok = assetJsonToFloat((*value)[i], v[static_cast<int>(i)]);
    if (!ok) return wrongType(name, expected, *value);
    out = v;
}

// Converts into a new list and replaces out only when every item has passed, so an error keeps the
// old contents and an empty array empties out. The index in the message counts from 0: a bad
// second item is "item 1".
template <class T, class Convert>
void JsonFieldReader::readList(std::string_view name, std::vector<T>& out, std::string_view expected, Convert convert) {
    const AssetJson* value = field(name);
    if (!value) return;
    if (!value->is_array()) return wrongType(name, "an array of " + std::string(expected), *value);
    std::vector<T> items(value->size());
    for (size_t i = 0; i < value->size(); ++i)
        if (!convert((*value)[i], items[i]))
            return fieldProblem(name, "item " + std::to_string(i) + ": expected " + std::string(expected) + ", found " +
                                          describeJsonKind((*value)[i]));
    out = std::move(items);
}

void JsonFieldReader::read(std::string_view name, std::vector<int>& out) {
    readList(name, out, "whole numbers", [this](const AssetJson& v, int& item) { return toInt(v, item); });
}

void JsonFieldReader::read(std::string_view name, std::vector<float>& out) {
    readList(name, out, "numbers", [](const AssetJson& v, float& item) { return assetJsonToFloat(v, item); });
}

void JsonFieldReader::read(std::string_view name, std::vector<std::string>& out) {
    readList(name, out, "strings", [](const AssetJson& v, std::string& item) {
        if (!v.is_string()) return false;
        item = v.get<std::string>();
        return true;
    });
}

// Null succeeds with an empty Path, meaning "none". A string succeeds without being looked up,
// since the tree is not finished yet. Anything else is reported and gives false.
bool JsonFieldReader::toPath(std::string_view name, const AssetJson& value, Path& out) {
    if (value.is_null()) {
        out.reset();
        return true;
    }
    if (!value.is_string()) {
        wrongType(name, "a path to an object of this asset (or null)", value);
        return false;
    }
    out = value.get<std::string>();
    return true;
}

void JsonFieldReader::addPending(std::string_view name, std::vector<Path> paths,
                                 std::function<void(std::vector<Node*>)> assign) {
    pending_.push_back({std::string(name), std::move(paths), std::move(assign)});
}

// An absent field queues nothing, so assign is not called and the target keeps its value. Null
// does queue an entry, and assign then gets nullptr.
void JsonFieldReader::readReference(std::string_view name, std::function<void(Node*)> assign) {
    const AssetJson* value = field(name);
    if (!value) return;
    Path path;
    if (!toPath(name, *value, path)) return;
    // A single reference shares the list queue. Exactly one path is queued, so nodes[0] exists.
    addPending(name, {std::move(path)}, [assign = std::move(assign)](std::vector<Node*> nodes) { assign(nodes[0]); });
}

void JsonFieldReader::readReferenceList(std::string_view name, std::function<void(std::vector<Node*>)> assign) {
    const AssetJson* value = field(name);
    if (!value) return;
    if (!value->is_array()) return wrongType(name, "an array of paths to objects of this asset", *value);
    // One bad item drops the whole list: nothing is queued unless each item is a string or null.
    std::vector<Path> paths(value->size());
    for (size_t i = 0; i < value->size(); ++i)
        if (!toPath(name, (*value)[i], paths[i])) return;
    addPending(name, std::move(paths), std::move(assign));
}

// Fills out only after the whole binding has passed. The target comes back as a path, because its
// node cannot be looked up yet. The method must already be in the MethodRegistry when the asset is
// read. where names the field in messages, with an index for list items.
bool JsonFieldReader::parseBinding(const std::string& where, const AssetJson& value, Binding& out, Path& target) {
    if (!value.is_object()) {
        wrongType(where, "a binding {\"target\", \"component\", \"method\", \"argument\"}", value);
        return false;
    }
    // Without this check a misspelt optional key, such as "arguments", would be ignored silently.
    for (auto it = value.begin(); it != value.end(); ++it)
        if (it.key() != "target" && it.key() != "component" && it.key() != "method" && it.key() != "argument") {
            fieldProblem(where, "unknown binding key " + inQuotes(it.key()));
            return false;
        }
    auto text = [&](const char* key, std::string& into) {
        auto it = value.find(key);
        if (it == value.end() || !it->is_string() || it->get<std::string>().empty()) {
            fieldProblem(where, inQuotes(key) + " must be a non-empty string");
            return false;
        }
        into = it->get<std::string>();
        return true;
    };
    Binding binding;
    if (!text("component", binding.component) || !text("method", binding.method)) return false;
    if (!MethodRegistry::instance().find(binding.component, binding.method)) {
        fieldProblem(where, binding.component + " has no bindable method " + inQuotes(binding.method));
        return false;
    }
    // A missing target and a null one both leave the path empty, which later resolves to nullptr.
    target.reset();
    if (auto it = value.find("target"); it != value.end() && !toPath(where, *it, target)) return false;
    if (auto it = value.find("argument"); it != value.end()) {
        // The order of the tests fixes the stored type: 2 becomes an int, 2.0 skips toInt() and
        // goes to the float test, and so does a whole number too large for an int.
        const AssetJson& argument = *it;
        int whole = 0;
        float number = 0.0f;
        if (argument.is_null())
            binding.argument = std::monostate{};
        else if (argument.is_boolean())
            binding.argument = argument.get<bool>();
        else if (argument.is_string())
            binding.argument = argument.get<std::string>();
        else if (!argument.is_number_float() && toInt(argument, whole))
            binding.argument = whole;
        else if (assetJsonToFloat(argument, number))
            binding.argument = number;
        else {
            fieldProblem(where, "\"argument\" must be null, true/false, a number or a string");
            return false;
        }
    }
    out = std::move(binding);
    return true;
}

void JsonFieldReader::read(std::string_view name, Binding& out) {
    const AssetJson* value = field(name);
    if (!value) return;
    Binding binding;
    Path target;
    if (!parseBinding(std::string(name), *value, binding, target)) return;
    // Stored now without its target, which is set later through a reference to out. The Binding
    // must therefore stay at this address until the references are resolved.
    out = std::move(binding);
    addPending(name, {std::move(target)}, [&out](std::vector<Node*> nodes) { out.target = nodes[0]; });
}

void JsonFieldReader::read(std::string_view name, std::vector<Binding>& out) {
    const AssetJson* value = field(name);
    if (!value) return;
    if (!value->is_array()) return wrongType(name, "an array of bindings", *value);
    std::vector<Binding> bindings(value->size());
    std::vector<Path> targets(value->size());
    for (size_t i = 0; i < value->size(); ++i)
        if (!parseBinding(std::string(name) + "[" + std::to_string(i) + "]", (*value)[i], bindings[i], targets[i]))
            return;
    out = std::move(bindings);
    // By index: the component may still change the list before the targets are known.
    addPending(name, std::move(targets), [&out](std::vector<Node*> nodes) {
        // Both bounds are needed, because the list may have shrunk or grown since it was read.
        for (size_t i = 0; i < nodes.size() && i < out.size(); ++i) out[i].target = nodes[i];
    });
}

// Unlike the typed reads, this one clears jsonText when the field is absent or a problem was
// reported. dump() writes the parsed value out again in compact form.
void JsonFieldReader::readRaw(std::string_view name, std::string& jsonText) {
    const AssetJson* value = field(name);
    jsonText = value ? value->dump() : std::string();
}

// Looks up all paths of one entry before calling its assign, so assign gets a complete list in
// path order. An assign may itself report a problem, as readComponent() does, and the check at the
// top of the loop then stops the rest.
void JsonFieldReader::resolveReferences(Node& root) {
    for (auto& reference : pending_) {
        if (problem_.failed()) return;
        std::vector<Node*> nodes;
        nodes.reserve(reference.paths.size());
        for (const Path& path : reference.paths) {
            Node* node = path ? nodeAtPath(root, *path) : nullptr;
            if (path && !node) {
                // Null and "" differ: null assigns nullptr, while "" is looked up like a path, and
                // the hint gives the right spellings if nothing is found.
                const std::string hint = path->empty() ? " (use \".\" for the asset's root, null for none)" : "";
                return fieldProblem(reference.field, "no object at " + inQuotes(*path) + hint);
            }
            nodes.push_back(node);
        }
        reference.assign(std::move(nodes));
    }
    pending_.clear();
}

// Compares the record with the names passed to has() or field(), so a field that is read under
// some condition only shows up here when that condition did not hold.
std::vector<std::string> JsonFieldReader::unreadFields() const {
    std::vector<std::string> unread;
    if (!record_.is_object()) return unread;
    for (auto it = record_.begin(); it != record_.end(); ++it)
        if (it.key() != "type" && it.key() != "enabled" && !consulted_.count(it.key())) unread.push_back(it.key());
    return unread;
}

}  // namespace bl
