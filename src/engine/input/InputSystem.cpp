#include "engine/input/InputSystem.h"

namespace bl {

void InputSystem::dispatch(Scene&, double) {}

}  // namespace bl
