// Registers the render module's component types and bindable methods with the asset loader.
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ModuleRegistrations.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/Glitch.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Shape.h"
#include "engine/scene/Binding.h"

namespace bl {

void registerRenderComponents() {
    auto& components = ComponentRegistry::instance();
    components.add<Camera>();
    components.add<Shape>();
    components.add<ParticleEmitter>();
    components.add<Bloom>();
    components.add<Glitch>();

    // Animation events and asset bindings may start and stop particle systems.
    auto& methods = MethodRegistry::instance();
    methods.add("ParticleSystem", "Play",
                [](Component& c, const EventValue&) { static_cast<ParticleEmitter&>(c).play(); });
    methods.add("ParticleSystem", "Stop",
                [](Component& c, const EventValue&) { static_cast<ParticleEmitter&>(c).stop(); });
}

}  // namespace bl
