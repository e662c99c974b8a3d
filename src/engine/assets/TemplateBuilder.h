// Builds one asset's template (a detached object tree) from its parsed JSON: objects, transforms,
// components through the ComponentRegistry, prefab copies, then references once the tree is whole.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetJson.h"
#include "engine/assets/BuildProblem.h"
#include "engine/scene/Node.h"

namespace bl {

class JsonFieldReader;

class TemplateBuilder {
public:
    // Another asset's template for a "prefab" key; nullptr with problem set when there is none.
    using PrefabLoader = std::function<std::shared_ptr<const Node>(const std::string& path, std::string& problem)>;

    // An asset with more objects than this (its prefab copies included) is refused, not built: a room has
    // a few hundred, and prefabs nested in prefabs can multiply into millions.
    static constexpr size_t maxObjects = 50000;

    TemplateBuilder(std::string assetPath, PrefabLoader loadPrefab);
    ~TemplateBuilder();

    // The template, or nullptr; then problem() says the first thing that is wrong, with the object path.
    std::unique_ptr<Node> build(const AssetJson& document);
    const std::string& problem() const { return problem_.text(); }

private:
    // Builds object under parent (nullptr: the root, kept in root_). index is its place among the
    // parent's children, for messages about objects that have no name yet.
    void buildObject(const AssetJson& object, Node* parent, const std::string& parentPath, size_t index);
    std::unique_ptr<Node> createNode(const AssetJson& object, Node* parent, const std::string& parentPath,
                                     std::string& path);
    void applyPlacement(const AssetJson& object, Node& node, const std::string& path);
    void addComponent(const AssetJson& record, Node& node, const std::string& path, size_t index);
    // Adds objects to the asset's count; false (with the problem reported) beyond maxObjects.
    bool countIn(size_t objects, const std::string& path);
    // "overrides": changes to objects inside a prefab copy, by their path below it.
    void applyOverrides(const AssetJson& overrides, Node& copy, const std::string& path);
    void overrideComponent(const AssetJson& record, Node& node, const std::string& path, size_t index);

    std::string assetPath_;
    PrefabLoader loadPrefab_;
    BuildProblem problem_;
    std::unique_ptr<Node> root_;
    size_t objects_ = 0;
    std::vector<std::unique_ptr<JsonFieldReader>> readers_;  // alive until references are resolved
};

}  // namespace bl
