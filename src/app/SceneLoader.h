// Puts the scene a run starts with into the engine's scene: an asset path ("GameScene") from the assets
// folder, or a .json file anywhere (test fixtures), read through an asset store of its own folder.
#pragma once

#include <string>

namespace bl {

class Engine;
class Node;

class SceneLoader {
public:
    // The scene's root node, or nullptr after the asset store has logged why.
    static Node* load(Engine& engine, const std::string& scenePath);
};

}  // namespace bl
