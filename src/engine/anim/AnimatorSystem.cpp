#include "engine/anim/AnimatorSystem.h"

namespace bl {

void AnimatorSystem::update(float) {}

}  // namespace bl
