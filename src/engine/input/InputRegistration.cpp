// Registers the input module's component types with the asset loader.
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ModuleRegistrations.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/FourWaySwipe.h"
#include "engine/input/Selectable.h"
#include "engine/input/SwipeDetector.h"

namespace bl {

void registerInputComponents() {
    auto& components = ComponentRegistry::instance();
    components.add<BoxCollider>();
    components.add<Selectable>();
    components.add<SwipeDetector>();
    components.add<FourWaySwipe>();
}

}  // namespace bl
