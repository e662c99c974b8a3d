/*
 * Flattens a scene into the list a renderer draws from. buildDrawList empties the list, sets the
 * camera's matrices, clear colour and effects, then collect() walks the nodes depth first from the
 * root, appending shapes and particles. Shape entries borrow their node pointer, so the list must
 * not be used after those nodes are gone.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/Glitch.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace bl {
namespace {

void collect(const Node& node, const Camera& camera, DrawList& list) {
    // Returning here drops the whole subtree, not just this node.
    if (!node.activeInHierarchy()) return;
    // The mask hides only this node's own components. The children are still visited below and
    // tested against their own layers.
    if (camera.drawsLayer(node.layer())) {
        for (auto& component : node.components()) {
            if (!component->enabled()) continue;
            if (auto* shape = dynamic_cast<const Shape*>(component.get())) {
                list.shapes.push_back({&node, shape->kind, node.localToWorld() * shape->localMatrix(), shape->color,
                                       shape->unlit, node.layer()});
            } else if (auto* emitter = dynamic_cast<const ParticleEmitter*>(component.get())) {
                const glm::mat4& world = node.localToWorld();
                // Particle size is one number, so the length of the world x axis stands for the
                // node's scale: size 0.1 on a node scaled by 2 gives 0.2.
                const float scale = glm::length(glm::vec3(world[0]));
                for (const Particle& p : emitter->particles())
                    list.particles.push_back({glm::vec3(world * glm::vec4(p.position, 1.0f)), emitter->size * scale,
                                              emitter->color, node.layer()});
            }
        }
    }
    for (size_t i = 0; i < node.childCount(); ++i) collect(*node.child(i), camera, list);
}

ImageEffects effectsOf(const Camera& camera) {
    // Starts from the defaults, so an effect that is absent or disabled stays off with neutral
    // strengths.
    ImageEffects effects;
    if (auto* bloom = camera.node()->getComponent<Bloom>(); bloom && bloom->enabled()) {
        effects.bloom = true;
        effects.bloomIntensity = bloom->intensity;
        effects.bloomThreshold = bloom->threshold;
    }
    if (auto* glitch = camera.node()->getComponent<Glitch>(); glitch && glitch->enabled()) {
        effects.glitch = true;
        effects.glitchIntensity = glitch->intensity;
        effects.glitchFlipIntensity = glitch->flipIntensity;
        effects.glitchColorIntensity = glitch->colorIntensity;
    }
    return effects;
}

}  // namespace

void buildDrawList(const Scene& scene, const Camera& camera, DrawList& list) {
    // clear() keeps the vectors' capacity, so passing the same list each frame avoids most
    // allocations.
    list.shapes.clear();
    list.particles.clear();
    list.view = camera.viewMatrix();
    list.projection = camera.projectionMatrix();
    list.clearColor = camera.backgroundColor;
    list.effects = effectsOf(camera);
    collect(scene.root(), camera, list);
}

DrawList buildDrawList(const Scene& scene, const Camera& camera) {
    DrawList list;
    buildDrawList(scene, camera, list);
    return list;
}

}  // namespace bl
