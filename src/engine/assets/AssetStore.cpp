/*
 * Loads assets by path and serves repeated requests from two maps, one for node trees and one for
 * JSON documents. A tree goes from load to buildTemplate, whose builder can call back through
 * loadPrefab into load, while building_ holds the chain of paths in progress. Failures are logged
 * and cached as null entries, so they are not tried again until unloadUnused drops them. Nothing
 * here locks, so calls must not overlap between threads.
 */
#include "engine/assets/AssetStore.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "engine/assets/AssetJson.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/FolderAssetSource.h"
#include "engine/assets/InQuotes.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace bl {

namespace {

void reportMalformed(std::string_view path, const std::string& problem) {
    Log::error("Asset " + inQuotes(path) + " is malformed: " + problem);
}

// An entry survives a sweep if it was loaded since the last one or is held outside. Surviving
// clears the flag, so an asset loaded once and then let go outlasts one sweep and leaves at the
// next.
template <class Map>
size_t dropUnused(Map& entries) {
    size_t dropped = 0;
    for (auto it = entries.begin(); it != entries.end();) {
        auto& entry = it->second;
        // The map's own pointer counts as 1, so 2 or more means another holder. A null entry has
        // no holder and depends on the flag alone.
        const bool heldOutside = entry.asset && entry.asset.use_count() > 1;
        if (!entry.loadedSinceUnload && !heldOutside) {
            it = entries.erase(it);
            ++dropped;
            continue;
        }
        entry.loadedSinceUnload = false;
        ++it;
    }
    return dropped;
}
}  // namespace

AssetStore::AssetStore(std::string root)
    : root_(std::move(root)), source_(std::make_unique<FolderAssetSource>(root_)) {}

AssetStore::AssetStore(std::unique_ptr<AssetSource> source) : source_(std::move(source)) {}

AssetStore::~AssetStore() = default;

std::optional<std::string> AssetStore::readAsset(std::string_view path, std::string_view extension) {
    // Checked before a file name is put together, so a path such as "../x" does not reach the
    // source.
    if (auto problem = assetPathProblem(path)) {
        Log::error("Asset path " + inQuotes(path) + " is not allowed: " + *problem);
        return std::nullopt;
    }
    const std::string file = std::string(path) + "." + std::string(extension);
    std::optional<std::string> text = source_->read(file);
    if (!text) Log::warning("Asset " + inQuotes(path) + " not found: " + source_->locate(file));
    return text;
}

std::shared_ptr<const Node> AssetStore::load(std::string_view path) {
    // A hit may be a remembered failure, which returns nullptr without another read or log line.
    if (auto it = templates_.find(path); it != templates_.end()) {
        it->second.loadedSinceUnload = true;
        return it->second.asset;
    }
    const std::string key(path);
    std::shared_ptr<const Node> built = buildTemplate(key);
    // Stored only once the build has returned. A path still being built is therefore not in the
    // map, and loadPrefab has to look in building_ to notice it.
    templates_[key] = {built, true};
    return built;
}

std::shared_ptr<const Node> AssetStore::buildTemplate(const std::string& path) {
    std::optional<std::string> text = readAsset(path, "json");
    if (!text) return nullptr;
    try {
        AssetJsonParse parsed = parseAssetJson(*text);
        if (!parsed.value) {
            reportMalformed(path, parsed.problem);
            return nullptr;
        }
        // Listed only while its build runs, so a prefab may be used twice side by side, but not
        // inside itself.
        building_.push_back(path);
        TemplateBuilder builder(
            path, [this](const std::string& prefab, std::string& problem) { return loadPrefab(prefab, problem); });
        std::unique_ptr<Node> tree = builder.build(*parsed.value);
        building_.pop_back();
        if (!tree) reportMalformed(path, builder.problem());
        return std::shared_ptr<const Node>(std::move(tree));
    } catch (const std::exception& e) {
        // A throw during the build skips the pop_back above. Left in the list, the path would make
        // a later use of it as a prefab look like a cycle. If the throw came before the push,
        // nothing matches and the list stays as it is.
        building_.erase(std::remove(building_.begin(), building_.end(), path), building_.end());
        reportMalformed(path, std::string("could not be built: ") + e.what());
    } catch (...) {
        building_.erase(std::remove(building_.begin(), building_.end(), path), building_.end());
        reportMalformed(path, "could not be built");
    }
    return nullptr;
}

std::shared_ptr<const Node> AssetStore::loadPrefab(const std::string& path, std::string& problem) {
    // With A, B and C being built, a request for B gives "makes a cycle: B -> C -> B". A only led
    // to the loop and is left out.
    auto cycleStart = std::find(building_.begin(), building_.end(), path);
    if (cycleStart != building_.end()) {
        problem = "makes a cycle:";
        for (auto it = cycleStart; it != building_.end(); ++it) problem += " " + *it + " ->";
        problem += " " + path;
        return nullptr;
    }
    std::shared_ptr<const Node> prefab = load(path);
    // The cause was logged when the prefab itself failed; this text is for the builder of the
    // asset that asked for it.
    if (!prefab) problem = "could not be loaded";
    return prefab;
}

Node* AssetStore::instantiate(std::string_view path, Scene& scene, Node* parent) {
    // This pointer keeps the template alive during the copy, even if a behaviour woken by it calls
    // unloadUnused.
    std::shared_ptr<const Node> source = load(path);
    return source ? scene.instantiate(*source, parent) : nullptr;
}

Node* AssetStore::instantiate(std::string_view path, Node* parent) {
    Scene* scene = parent ? parent->scene() : nullptr;
    // The engine's scene stands in only when there is no parent; a parent that belongs to no scene
    // ends in the error below.
    if (!scene && !parent)
        if (Engine* engine = Engine::currentOrNull()) scene = &engine->scene();
    if (!scene) {
        Log::error("Asset " + inQuotes(path) + " cannot be instantiated: there is no scene to put it in");
        return nullptr;
    }
    return instantiate(path, *scene, parent);
}

bool AssetStore::exists(std::string_view path) const {
    if (assetPathProblem(path)) return false;
    // A cached failure falls through to the source, because a malformed file still exists.
    if (auto it = templates_.find(path); it != templates_.end() && it->second.asset) return true;
    return source_->exists(std::string(path) + ".json");
}

std::shared_ptr<const JsonAsset> AssetStore::loadJson(std::string_view path) {
    // Caches as load does but in a map of its own, so one path can be held both as a tree and as a
    // document.
    if (auto it = documents_.find(path); it != documents_.end()) {
        it->second.loadedSinceUnload = true;
        return it->second.asset;
    }
    const std::string key(path);
    std::shared_ptr<const JsonAsset> parsed = parseJson(key);
    documents_[key] = {parsed, true};
    return parsed;
}

std::shared_ptr<const JsonAsset> AssetStore::parseJson(const std::string& path) {
    std::optional<std::string> text = readAsset(path, "json");
    if (!text) return nullptr;
    try {
        AssetJsonParse parsed = parseAssetJson(*text);
        if (parsed.value) return std::make_shared<const JsonAsset>(path, std::move(*text), std::move(*parsed.value));
        reportMalformed(path, parsed.problem);
    } catch (const std::exception& e) {
        reportMalformed(path, e.what());
    }
    return nullptr;
}

std::optional<std::string> AssetStore::readText(std::string_view path, std::string_view extension) {
    // Only ASCII letters and digits pass, so an extension cannot bring in a slash or a second dot:
    // "png" is accepted, "tar.gz" and an empty one are not.
    const bool plainExtension = !extension.empty() && std::all_of(extension.begin(), extension.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
    if (!plainExtension) {
        Log::error("Asset " + inQuotes(path) + ": extension " + inQuotes(extension) + " is not allowed");
        return std::nullopt;
    }
    return readAsset(path, extension);
}

size_t AssetStore::unloadUnused() { return dropUnused(templates_) + dropUnused(documents_); }

}  // namespace bl
