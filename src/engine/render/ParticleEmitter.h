// A visual-only particle system (steam jets, sparks, smoke, dust): emits small particles along its node's
// +z within a cone, pushes them along z by a constant force and lets them die after their lifetime.
// Particles live in the node's local space, so they follow a room that turns; renderers draw each as a
// small camera-facing quad. Randomness comes from the engine's visual stream.
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Behaviour.h"

namespace bl {

class FieldReader;

struct Particle {
    glm::vec3 position{0.0f};  // node-local
    glm::vec3 velocity{0.0f};  // node-local units per second
    float age = 0.0f;
    float lifetime = 1.0f;
};

class ParticleEmitter : public Cloneable<ParticleEmitter, Behaviour> {
public:
    std::string_view typeName() const override { return "ParticleSystem"; }
    // Fields out of these ranges fail the asset: a system is small and short-lived by design.
    static constexpr int maxParticlesCap = 10000;
    static constexpr float maxRate = 10000.0f;
    static constexpr float maxSeconds = 3600.0f;
    static constexpr float maxSpeed = 1000.0f;
    static constexpr float maxSize = 100.0f;
    void readFields(FieldReader& reader);

    bool playOnAwake = true;  // starts whenever its node becomes active
    bool looping = true;
    float duration = 5.0f;      // seconds of emission per play when not looping
    bool emission = true;       // off: a playing system makes no new particles
    float rate = 10.0f;         // particles per second while emitting
    int burst = 0;              // particles emitted at once when play starts
    float startSpeed = 1.0f;    // along +z, spread within spreadAngle
    float spreadAngle = 25.0f;  // half-angle of the emission cone, degrees
    float lifetime = 1.0f;      // seconds
    glm::vec4 color{1.0f};
    float size = 0.1f;    // world units at node scale 1
    float forceZ = 0.0f;  // constant acceleration along local z over each particle's life
    int maxParticles = 256;

    // Restarts emission (and the duration) from now; live particles stay.
    void play();
    // Stops emitting; live particles fly out their lifetime.
    void stop();
    // Removes every live particle.
    void clear() { run_.particles.clear(); }
    bool isPlaying() const { return run_.playing; }
    bool isEmitting() const { return run_.playing && emission && (looping || run_.playTime < duration); }

    // Advances the particles by deltaTime seconds (the engine calls this through Update).
    void simulate(float deltaTime);
    const std::vector<Particle>& particles() const { return run_.particles; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override { simulate(deltaTime); }

private:
    void emit(int count);

    // What a play has done so far; a copy of the emitter starts idle and empty, and its own OnEnable
    // decides whether it plays.
    struct Run {
        std::vector<Particle> particles;
        bool playing = false;
        float playTime = 0.0f;
        float emitDebt = 0.0f;  // fractional particles owed by the rate
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    };
    Run run_;
};

}  // namespace bl
