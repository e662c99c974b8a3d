// Tweens on the engine's own clock: reached through Engine::current(), stepped once a frame after the updates.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/TestScreenPlatform.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"

namespace bl {
namespace {

using StillPlatform = TestScreenPlatform;

// On its first frame, asks for input to resume 1.5 s later, as a room entrance does.
class Entrance : public Cloneable<Entrance, Behaviour> {
public:
    std::string_view typeName() const override { return "Entrance"; }
    uint64_t resumedOnFrame = 0;

protected:
    void Update(float) override {
        if (asked_) return;
        asked_ = true;
        Engine& engine = Engine::current();
        engine.tweens().delayedCall(
            1.5f, [this, &engine] { resumedOnFrame = engine.frameCount(); }, node());
    }

private:
    bool asked_ = false;
};

TEST(EngineClock, ACallMadeDuringAFrameIsDueExactlyItsDelayOfFramesLater) {
    StillPlatform platform;
    Engine engine(platform);
    Node* room = engine.scene().createNode("Room");
    auto* entrance = room->addComponent<Entrance>();
    for (int frame = 0; frame < 120; ++frame) engine.step(1.0f / 60);
    // Asked on frame 1 (the first Update), due 90 frames of 1/60 s later.
    EXPECT_EQ(entrance->resumedOnFrame, 91u);
    EXPECT_FALSE(engine.tweens().isTweening(room));
}

TEST(EngineClock, ACallMadeBetweenFramesCountsFromTheLastFrameTime) {
    StillPlatform platform;
    Engine engine(platform);
    for (int frame = 0; frame < 10; ++frame) engine.step(1.0f / 60);
    uint64_t firedOnFrame = 0;
    engine.tweens().delayedCall(0.5f, [&] { firedOnFrame = engine.frameCount(); });
    for (int frame = 0; frame < 60; ++frame) engine.step(1.0f / 60);
    EXPECT_EQ(firedOnFrame, 40u);
}

}  // namespace
}  // namespace bl
