// A headless engine with the game's sound objects, for puzzles that the room drives by taps: the tests
// build the puzzle's parts as plain nodes and let simulated time run their motions.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/GameModules.h"
#include "game/audio/AudioList.h"
#include "platform/headless/HeadlessRunner.h"

namespace bl {

class TapPuzzleFixture : public ::testing::Test {
protected:
    static EngineOptions options() {
        EngineOptions o;
        o.assetsRoot = BL_ASSETS_DIR;
        return o;
    }

    TapPuzzleFixture() {
        registerGameComponents();
        EXPECT_NE(engine().assets().instantiate("Scene/Audio"), nullptr);
        runner.step();
    }

    Node* node(const std::string& name, Node* parent = nullptr) { return engine().scene().createNode(name, parent); }
    // Long enough for any puzzle motion to end.
    void settle() { runner.runFor(1.0); }
    bool played(AudioList id) const { return engine().audio().wasPlayed(audioName(id)); }

    Engine& engine() const { return runner.engine(); }
    mutable HeadlessRunner runner{{}, options()};
};

}  // namespace bl
