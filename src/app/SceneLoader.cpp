#include "app/SceneLoader.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace bl {

Node* SceneLoader::load(Engine& engine, const std::string& scenePath) {
    const std::filesystem::path file(scenePath);
    if (file.extension() != ".json") return engine.assets().instantiate(scenePath, engine.scene());
    // Its own store, kept only while the template is copied: the copy owns everything it needs.
    AssetStore folder(file.parent_path().empty() ? std::string(".") : file.parent_path().string());
    auto sceneTemplate = folder.load(file.stem().string());
    return sceneTemplate ? engine.scene().instantiate(*sceneTemplate) : nullptr;
}

}  // namespace bl
