// A headless engine on the game's assets with a fresh game model, for the hint panels and pages.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/GameModules.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "platform/headless/HeadlessRunner.h"

namespace bl::testing {

// Gives each hint test a fresh start on GameModel and GameEvent, which are shared by the whole
// process. SetUp resets both and connects the words before it creates the runner, and TearDown
// clears GameEvent again for whichever test follows.
class HintFixture : public ::testing::Test {
protected:
    void SetUp() override {
        registerGameComponents();
        GameEvent::clearForTesting();
        GameModel::Instance().setStore(nullptr);
        GameModel::Instance().InitByDefault();
        GameModel::connectWords();
        EngineOptions options;
        options.assetsRoot = BL_ASSETS_DIR;
        runner = std::make_unique<HeadlessRunner>(HeadlessSettings{}, options);
    }
    void TearDown() override { GameEvent::clearForTesting(); }

    GameModel& model() { return GameModel::Instance(); }
    Node* instantiate(const char* path) { return runner->engine().assets().instantiate(path); }

    // Declared before runner, so it is destroyed after it and outlives the engine's shutdown.
    LogCapture log;
    std::unique_ptr<HeadlessRunner> runner;
};

}  // namespace bl::testing
