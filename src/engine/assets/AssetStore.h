// Assets by path ("Rooms/WorkshopRoom" → <root>/Rooms/WorkshopRoom.json), parsed once and cached.
// Object-tree assets become templates: detached, immutable trees that are only ever copied into the
// scene, so their behaviours never run. A missing or malformed asset is none plus one log line.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bl {

class AssetSource;
class JsonAsset;
class Node;
class Scene;

class AssetStore {
public:
    // Reads from a folder on disk.
    explicit AssetStore(std::string root);
    // Reads from any source (tests and fuzzing use a MemoryAssetSource).
    explicit AssetStore(std::unique_ptr<AssetSource> source);
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    // The assets folder ("" for a source that is not a folder).
    const std::string& root() const { return root_; }

    // The template of an object-tree asset, or nullptr when it is missing or malformed (logged once).
    // The same template comes back until unloadUnused drops it; holding the pointer keeps it cached.
    std::shared_ptr<const Node> load(std::string_view path);
    // A copy of the template under parent (nullptr: top level), its behaviours woken as for any
    // instantiate; nullptr when the asset is missing or malformed.
    Node* instantiate(std::string_view path, Scene& scene, Node* parent = nullptr);
    // The same into parent's scene, or the running engine's scene when parent is nullptr.
    Node* instantiate(std::string_view path, Node* parent = nullptr);
    // The asset file is there (nothing is parsed or logged; false for a path that is not allowed).
    bool exists(std::string_view path) const;

    // Any other JSON asset (not an object tree), parsed once and cached like templates.
    std::shared_ptr<const JsonAsset> loadJson(std::string_view path);
    // The bytes of <root>/<path>.<extension>, not cached; nullopt (logged) when missing.
    std::optional<std::string> readText(std::string_view path, std::string_view extension = "json");

    // Drops every cached asset (and remembered failure) that was not loaded since the previous call
    // and that nobody outside the store holds. Returns how many were dropped.
    size_t unloadUnused();

private:
    template <class T>
    struct Entry {
        std::shared_ptr<const T> asset;  // nullptr: missing or malformed, already reported
        bool loadedSinceUnload = true;
    };
    // The file's text, or nullopt after logging why not (bad path, missing file).
    std::optional<std::string> readAsset(std::string_view path, std::string_view extension);
    std::shared_ptr<const Node> buildTemplate(const std::string& path);
    std::shared_ptr<const Node> loadPrefab(const std::string& path, std::string& problem);
    std::shared_ptr<const JsonAsset> parseJson(const std::string& path);

    std::string root_;
    std::unique_ptr<AssetSource> source_;
    std::map<std::string, Entry<Node>, std::less<>> templates_;
    std::map<std::string, Entry<JsonAsset>, std::less<>> documents_;
    std::vector<std::string> building_;  // assets being built, outermost first: prefab cycles
};

}  // namespace bl
