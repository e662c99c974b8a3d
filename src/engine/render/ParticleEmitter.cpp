/*
 * Runs a small particle simulation in the node's local space. play() resets the clock and emits
 * the burst; after that each simulate() call ages and moves the live particles, drops the expired
 * ones and emits what the rate owes. Every new particle goes through emit(), which holds the
 * maxParticles limit. The state of a play sits in run_, apart from the loaded settings.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Random.h"

namespace bl {
namespace {
Random& visualRandom() {
    if (Engine* engine = Engine::currentOrNull()) return engine->visualRandom();
    // Static, so emitters without an engine share one sequence instead of each restarting it.
    static Random fallback(7919);  // outside an engine (tools, tests of the emitter alone)
    return fallback;
}
}  // namespace

void ParticleEmitter::readFields(FieldReader& reader) {
    reader.read("enabled", enabled_);
    reader.read("playOnAwake", playOnAwake);
    reader.read("looping", looping);
    reader.readInRange("duration", duration, 0.0f, maxSeconds);
    reader.read("emission", emission);
    reader.readInRange("rate", rate, 0.0f, maxRate);
    reader.readInRange("burst", burst, 0, maxParticlesCap);
    reader.readInRange("startSpeed", startSpeed, -maxSpeed, maxSpeed);
    reader.readInRange("spreadAngle", spreadAngle, 0.0f, 180.0f);
    reader.readInRange("lifetime", lifetime, 0.0f, maxSeconds);
    reader.read("color", color);
    reader.readInRange("size", size, 0.0f, maxSize);
    reader.readInRange("forceZ", forceZ, -maxSpeed, maxSpeed);
    reader.readInRange("maxParticles", maxParticles, 0, maxParticlesCap);
}

void ParticleEmitter::play() {
    run_.playing = true;
    run_.playTime = 0.0f;
    // Drops the fraction left from an earlier play, so a restart owes nothing at first.
    run_.emitDebt = 0.0f;
    if (emission) emit(burst);
}

void ParticleEmitter::stop() { run_.playing = false; }

void ParticleEmitter::OnEnable() {
    if (playOnAwake) play();
}

void ParticleEmitter::OnDisable() {
    run_.playing = false;
    // Unlike stop(), disabling also removes the live particles, so none reappear frozen when the
    // node is enabled again.
    clear();
}

void ParticleEmitter::simulate(float deltaTime) {
    for (Particle& p : run_.particles) {
        p.age += deltaTime;
        // Velocity changes before position, so the force already affects this step's movement.
        p.velocity.z += forceZ * deltaTime;
        p.position += p.velocity * deltaTime;
    }
    // Runs before emission, so the places of expired particles are free for new ones in the same
    // step.
    std::erase_if(run_.particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!run_.playing) return;
    if (isEmitting()) {
        // Never more owed than the system can hold, however long the frame was.
        run_.emitDebt = std::min(run_.emitDebt + rate * deltaTime, static_cast<float>(maxParticles));
        // Only whole particles are emitted and the rest is carried over: at rate 10 and steps of
        // 0.25 s, the debt of 2.5 emits 2 and keeps 0.5, and the next step emits 3.
        const int due = static_cast<int>(run_.emitDebt);
        run_.emitDebt -= static_cast<float>(due);
        emit(due);
    }
    run_.playTime += deltaTime;
    // A single-shot system has finished once its emission time is over and its last particle is gone.
    if (!looping && run_.playTime >= duration && run_.particles.empty()) run_.playing = false;
}

void ParticleEmitter::emit(int count) {
    Random& random = visualRandom();
    const float spread = glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f));
    // Particles beyond maxParticles are dropped, not owed for later.
    for (int i = 0; i < count && static_cast<int>(run_.particles.size()) < maxParticles; ++i) {
        // A direction in the cone around +z, uniform over the cap's area.
        const float cosTheta = 1.0f - random.value() * (1.0f - std::cos(spread));
        // cosTheta runs from 1 on the axis to cos(spread) at the rim: at spreadAngle 90 a draw of
        // 0.5 gives about 0.5, or 60 degrees off axis. The max() keeps rounding from passing a
        // negative number to sqrt.
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = random.range(0.0f, glm::two_pi<float>());
        const glm::vec3 direction{sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
        // Speed and lifetime are fixed at birth, so later changes affect only new particles. A
        // negative startSpeed sends them out along -z.
        run_.particles.push_back({glm::vec3(0.0f), direction * startSpeed, 0.0f, lifetime});
    }
}

}  // namespace bl
