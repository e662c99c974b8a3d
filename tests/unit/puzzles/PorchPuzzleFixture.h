// The porch puzzles' fixture: a headless engine with the game's components, a fresh game model and the audio manager,
// and small builders for the objects a puzzle is wired to in a room asset.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Shape.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/GameModules.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "platform/headless/HeadlessRunner.h"
#include "support/FreshGame.h"
#include "support/MemoryRecordStore.h"

namespace bl {

class PorchPuzzleFixture : public ::testing::Test {
protected:
    static EngineOptions options() {
        EngineOptions o;
        o.assetsRoot = BL_ASSETS_DIR;
        return o;
    }

    PorchPuzzleFixture() {
        registerGameComponents();
        freshGameInMemory();
        EXPECT_NE(engine().assets().instantiate("Scene/Audio"), nullptr);
        frame();
    }

    Engine& engine() const { return runner.engine(); }
    Scene& scene() const { return engine().scene(); }
    GameModel& model() const { return GameModel::Instance(); }
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) runner.step();
    }
    void wait(double seconds) { runner.runFor(seconds); }

    // An object with a box shape, under parent (the scene's top level when none).
    Node* shapeNode(const std::string& name, Node* parent = nullptr) {
        Node* node = parent ? parent->createChild(name) : scene().createNode(name);
        node->addComponent<Shape>(ShapeKind::Box);
        return node;
    }

    // The names of the sound clips played since the last call.
    std::vector<std::string> soundsPlayed() {
        std::vector<std::string> names;
        const std::vector<PlayRecord> plays = engine().audio().playLog();
        for (size_t i = seenPlays_; i < plays.size(); ++i) names.push_back(plays[i].clip);
        seenPlays_ = plays.size();
        return names;
    }

    mutable HeadlessRunner runner{HeadlessSettings{}, options()};

private:
    size_t seenPlays_ = 0;
};

}  // namespace bl
