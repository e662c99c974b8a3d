/*
 * Runs the six module registrations once per process; done is set first, so later or nested calls
 * return at once.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ModuleRegistrations.h"

namespace bl {

void registerEngineComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    registerSceneComponents();
    registerRenderComponents();
    registerInputComponents();
    registerUiComponents();
    registerAudioComponents();
    registerAnimComponents();
}

}  // namespace bl
