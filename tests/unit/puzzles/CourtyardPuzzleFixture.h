// A running engine with the game's sounds and a small tree built by hand, for the courtyard's puzzles:
// pieces and bars are plain nodes carrying their part components.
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
#include "game/core/GameEvent.h"
#include "game/core/GameState.h"
#include "platform/headless/HeadlessRunner.h"

namespace bl {

class CourtyardPuzzleFixture : public ::testing::Test {
protected:
    static EngineOptions options() {
        EngineOptions o;
        o.assetsRoot = std::string(BL_TESTS_DIR) + "/../assets";
        return o;
    }

    CourtyardPuzzleFixture() {
        registerGameComponents();
        GameEvent::clearForTesting();
        GameState::clearForTesting();
        EXPECT_NE(engine().assets().instantiate("Scene/Audio"), nullptr);
        frame();
    }

    Engine& engine() const { return runner.engine(); }
    Scene& scene() const { return engine().scene(); }
    TweenSystem& tweens() const { return engine().tweens(); }
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) runner.step();
    }
    void wait(double seconds) { runner.runFor(seconds); }
    // Effects played since the previous call, by clip name.
    std::vector<std::string> soundsSinceLastLook() {
        std::vector<std::string> names;
        const std::vector<PlayRecord> log = engine().audio().playLog();
        for (size_t i = soundsSeen; i < log.size(); ++i) names.push_back(log[i].clip);
        soundsSeen = log.size();
        return names;
    }

    mutable HeadlessRunner runner{HeadlessSettings{}, options()};
    size_t soundsSeen = 0;
};

}  // namespace bl
