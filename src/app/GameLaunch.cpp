/*
 * Sets up the one shared GameModel for a run and loads the scene on top of it: components are
 * registered first, then the model gets its store and language, then the scene loads.
 * closeGameModel takes the store away again at the end.
 */
#include "app/GameLaunch.h"

#include <memory>

#include "app/SceneLoader.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/GameModules.h"
#include "game/core/GameModel.h"
#include "game/core/SaveStoreRecordStore.h"

namespace bl {

void prepareGameModel(Platform& platform) {
    GameModel& model = GameModel::Instance();
    // Assigning into the shared instance keeps its address, so references to it stay good while
    // its state starts over.
    model = GameModel();
    auto store = std::make_shared<SaveStoreRecordStore>(platform.dataFolder(), platform.saveFiles());
    // One game per save folder: a second one plays on without saving rather than mixing its saves in.
    if (SaveStatus locked = store->store().lockFolder(); !locked)
        Log::warning("The game runs without saving: " + locked.error);
    // Moved last, since the folder lock above still needs the store.
    model.setStore(std::move(store));
    model.setDeviceLanguage(platform.deviceLanguage());
    GameModel::connectWords();
}

Node* launchGame(Engine& engine, const std::string& scenePath) {
    registerGameComponents();
    prepareGameModel(engine.platform());
    return SceneLoader::load(engine, scenePath);
}

void closeGameModel() { GameModel::Instance().setStore(nullptr); }

}  // namespace bl
