#include "engine/ui/UiSystem.h"

namespace bl {

void UiSystem::layout(Scene&) {}

}  // namespace bl
