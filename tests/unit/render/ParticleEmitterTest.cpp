// Particle systems: playing when their node becomes active, emission on and off, stop, single shots,
// the force along z, and randomness drawn from the engine's visual stream.
#include <gtest/gtest.h>

#include "support/TestScreenPlatform.h"
#include "engine/Engine.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace bl {
namespace {

// Puts emitters into a real engine and judges them by their live particle list and their playing
// flag after a counted number of frames. The helpers build an emitter with a chosen rate and
// lifetime and step the shared engine in sixtieths of a second. Cases that need a burst set the
// fields first and then call play(), since the burst is read at that call. The seed case builds
// engines of its own.
class ParticleEmitterTest : public ::testing::Test {
protected:
    ParticleEmitter* emitterOn(Node* node, float rate = 10.0f, float lifetime = 1.0f) {
        auto* emitter = node->addComponent<ParticleEmitter>();
        emitter->rate = rate;
        emitter->lifetime = lifetime;
        return emitter;
    }
    void run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so 0.6 s gives 36 steps even if
        // the float product falls just short.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) engine.step(1.0f / 60.0f);
    }

    // The engine is built from the platform, so the platform has to be declared first; it is then
    // also destroyed last.
    TestScreenPlatform platform;
    Engine engine{platform};
};

TEST_F(ParticleEmitterTest, ANodeThatBecomesActiveStartsPlaying) {
    Node* dust = engine.scene().createNode("p_C__DroneDustParticle");
    // The node is switched off before the emitter is added, so playing can begin only with the
    // later setActive(true).
    dust->setActive(false);
    auto* emitter = emitterOn(dust);
    EXPECT_FALSE(emitter->isPlaying());
    dust->setActive(true);
    EXPECT_TRUE(emitter->isPlaying());
    run(0.5f);
    // Ten a second over 0.5 s makes 5, and a lifetime of 1 s means none has died yet; the margin
    // of 1 allows for frame rounding.
    EXPECT_NEAR(static_cast<int>(emitter->particles().size()), 5, 1);
    dust->setActive(false);
    EXPECT_FALSE(emitter->isPlaying());
    EXPECT_TRUE(emitter->particles().empty());
}

TEST_F(ParticleEmitterTest, EmissionOffKeepsPlayingWithoutNewParticlesAndStopLetsTheLastOnesFade) {
    auto* steam = emitterOn(engine.scene().createNode("p_C__Steam1"), 20.0f, 0.5f);
    run(1.0f);
    ASSERT_FALSE(steam->particles().empty());
    steam->emission = false;
    // 0.6 s outlasts the 0.5 s lifetime, so particles born just before the switch are gone too.
    run(0.6f);
    EXPECT_TRUE(steam->isPlaying());
    EXPECT_TRUE(steam->particles().empty());
    steam->emission = true;
    run(0.3f);
    EXPECT_FALSE(steam->particles().empty());
    steam->stop();
    EXPECT_FALSE(steam->isPlaying());
    run(0.6f);
    EXPECT_TRUE(steam->particles().empty());
}

TEST_F(ParticleEmitterTest, ASingleShotBurstsOnceAndThenFinishes) {
    auto* sparks = emitterOn(engine.scene().createNode("SparksParticle"), 0.0f, 0.4f);
    sparks->playOnAwake = false;
    sparks->looping = false;
    sparks->duration = 0.2f;
    sparks->burst = 12;
    sparks->play();
    // The burst is there as soon as play() returns, before a single engine step.
    EXPECT_EQ(sparks->particles().size(), 12u);
    run(0.5f);
    EXPECT_FALSE(sparks->isPlaying());
    EXPECT_TRUE(sparks->particles().empty());
}

TEST_F(ParticleEmitterTest, ParticlesLeaveAlongZAtTheStartSpeedAndTheForceBendsThem) {
    auto* jet = emitterOn(engine.scene().createNode("p_C__Steam2"), 0.0f, 5.0f);
    jet->spreadAngle = 0.0f;
    jet->startSpeed = 2.8f;
    jet->forceZ = -1.2f;
    jet->burst = 1;
    jet->play();
    // With no spread the direction is exactly z, which allows an exact comparison.
    EXPECT_EQ(jet->particles().at(0).velocity, glm::vec3(0.0f, 0.0f, 2.8f));
    jet->simulate(1.0f);
    EXPECT_NEAR(jet->particles().at(0).velocity.z, 2.8f - 1.2f, 1e-5f);
}

TEST_F(ParticleEmitterTest, TheSameSeedGivesTheSameParticles) {
    auto burstDirections = [](uint64_t seed) {
        TestScreenPlatform platform;
        // A fresh engine per call restarts the random stream from the seed, so neither call
        // inherits numbers drawn by the other.
        Engine engine(platform, {"assets", seed});
        auto* smoke = engine.scene().createNode("p_C__SmokeParts1")->addComponent<ParticleEmitter>();
        smoke->burst = 4;
        smoke->play();
        std::vector<glm::vec3> directions;
        for (const Particle& p : smoke->particles()) directions.push_back(p.velocity);
        return directions;
    };
    EXPECT_EQ(burstDirections(5), burstDirections(5));
    EXPECT_NE(burstDirections(5), burstDirections(6));
}

}  // namespace
}  // namespace bl
