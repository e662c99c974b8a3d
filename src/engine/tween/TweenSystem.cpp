#include "engine/tween/TweenSystem.h"

namespace bl {

uint64_t TweenSystem::delayedCall(float, std::function<void()>, Node*) { return 0; }
void TweenSystem::update(double) {}

}  // namespace bl
