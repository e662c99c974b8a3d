// A headless game clock with the game's audio, for puzzles built from plain nodes: a puzzle's sounds can
// be read back by name, its tweens run on simulated time.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/GameModules.h"
#include "platform/headless/HeadlessRunner.h"

namespace bl {

class PuzzleFixture : public ::testing::Test {
protected:
    PuzzleFixture() {
        registerGameComponents();
        EXPECT_NE(engine().assets().instantiate("Scene/Audio"), nullptr);
        frame();
    }

    Engine& engine() const { return runner.engine(); }
    Scene& scene() const { return engine().scene(); }
    TweenSystem& tweens() const { return engine().tweens(); }
    Node* node(const std::string& name, Node* parent = nullptr) const { return scene().createNode(name, parent); }
    void frame() { runner.step(); }
    void wait(double seconds) { runner.runFor(seconds); }

    // The names of the sound effects played since the last call (music and ambience left out).
    std::vector<std::string> sounds() {
        std::vector<std::string> names;
        const std::vector<PlayRecord> log = engine().audio().playLog();
        for (size_t i = soundsSeen_; i < log.size(); ++i)
            if (log[i].group == "SFX") names.push_back(log[i].clip);
        soundsSeen_ = log.size();
        return names;
    }

    static EngineOptions options() {
        EngineOptions o;
        o.assetsRoot = BL_ASSETS_DIR;
        return o;
    }

    mutable HeadlessRunner runner{HeadlessSettings{}, options()};

private:
    size_t soundsSeen_ = 0;
};

}  // namespace bl
